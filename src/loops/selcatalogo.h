#pragma once
#include "loops/catalogo.h"
#include "platform/dialogo.h"

#include <QIcon>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>

#include <cstdint>
#include <vector>

namespace zk {

struct VentanasLazos;
struct DatosSelector;

// What the conductor and tower pickers share: a catalogue in a grid with a tick box before
// every item, Aceptar / Cancelar / Importar, and the layout that follows the catalogue.
// Sizes are worked in twips (15 per pixel), as the layout rules give them.
class SelCatalogo : public Dialogo {
    Q_OBJECT
public:
    static constexpr int kTwipsPorPixel = 15;
    static int px(double twips);

    QTableWidget* MSFlexGrid1 = nullptr;
    QPushButton* Command1 = nullptr; // Aceptar
    QPushButton* Command2 = nullptr; // Cancelar
    QPushButton* Command3 = nullptr; // Importar
    QIcon Image1; // empty box
    QIcon Image2; // ticked box

    // Loads a catalogue (a bare name lives in database/) into the grid, clearing every tick.
    // A file that gives no usable item is reported and leaves the grid as it was (false);
    // left-out lines are reported after the grid is filled.
    bool Importa(const QString& FicheroEntradaDatos);
    // Places one line, split into its fields, into the row being filled (row 0: the titles)
    // and resizes grid and window. Only Importa fills rows.
    void Coloca(const QStringList& filaActual);

    // The grid as the rest of the system addresses it: row 0 the titles, rows 1.. the items;
    // column 0 the tick picture, 1 .. S + 1 the fields, S + 2 the flag "0" / "1".
    int filas() const;
    int columnas() const;
    int separadores() const { return s_; }
    QString texto(int fila, int columna) const;
    bool marcada(int fila) const;
    bool conMarcaPintada(int fila) const; // column 0 shows Image2
    QStringList campos(int fila) const;   // columns 1 .. S + 1 of an item row
    int anchoColumnaTwips(int columna) const;
    QRect rectanguloFila(int fila) const; // where a click on an item row lands, in the grid's viewport
    QSize tamanoPantalla() const; // the room of a window on its screen, its frame left out

    // The grid click: toggles the tick of the current row.
    void cambiaMarca();

protected:
    SelCatalogo(VentanasLazos& v, DatosSelector& datos, catalogo::Tipo tipo, int anchoTwips, int altoTwips);

    // The load step's last part: the default catalogue, or an open dialog when it is missing.
    void cargaCatalogoPorDefecto();
    void ponTitulosBotones();
    void ponTamanoTwips(int ancho, int alto);
    void ponTamano(int anchoPx, int altoPx);

    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    virtual void disposicion();

    void aceptar();
    // What the twins do differently.
    virtual bool tamanoFijo() const = 0;
    virtual int margenVentana() const = 0; // window width beyond the grid
    virtual int margenRejilla() const = 0; // grid height beyond its rows
    virtual double topeAncho(double total) const { return total; }
    virtual void automatico(const QStringList& candidatos) = 0;
    virtual void sinMarca() = 0;
    virtual void elegido(const QString& cadena) = 0;
    virtual void importar();
    // The open dialog of Importar; "" when cancelled.
    QString pideFichero();

    VentanasLazos& v_;
    DatosSelector& datos_;
    catalogo::Tipo tipo_;

private:
    void reinicia(int separadores, int filasTotales);
    void ensancha(int columna, const QString& texto);
    // The size the layout rules give, grown so that every column shows whole and every row
    // shows, as far as the screen allows.
    void ajustaTamano();
    void anchaColumnasATextos();
    QSize tamanoParaTodo() const;
    QTableWidgetItem* celda(int filaTabla, int columna);

    int s_ = 0;              // S of the catalogue shown
    int filaColocando_ = 0;  // the row Coloca fills next
    std::vector<std::int16_t> anchos_; // twips per column 0 .. S + 1
    double total_ = 0;
    bool importando_ = false;
};

} // namespace zk
