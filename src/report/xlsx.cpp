#include "xlsx.h"

#include "texto_xml.h"

#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

#include <cerrno>
#include <cstdio>
#include <deque>
#include <fcntl.h>
#include <map>
#include <unistd.h>

namespace zk::informe {

namespace {

using Tipo = FalloEscritura::Tipo;

// What the system said of a file it could not create or write.
Tipo tipoDeErrno(int e)
{
    switch (e) {
    case EACCES:
    case EPERM: return Tipo::Permiso;
    case EROFS: return Tipo::SoloLectura;
    case ENOSPC:
    case EDQUOT: return Tipo::SinEspacio;
    case ENOMEM: return Tipo::SinMemoria;
    default: return Tipo::Fichero;
    }
}

// The library's reason; `errno` as it left it, for the errors that come from the system.
FalloEscritura falloDe(lxw_error e, int sistema)
{
    switch (e) {
    case LXW_NO_ERROR: return {};
    case LXW_ERROR_MEMORY_MALLOC_FAILED: return {Tipo::SinMemoria, {}};
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE: return {tipoDeErrno(sistema), {}};
    default: return {Tipo::Interno, QString::fromUtf8(lxw_strerror(e))};
    }
}

// The file made before any work, so that a folder that refuses it is told at once rather
// than after every row has been written.
FalloEscritura creaFichero(const QByteArray& ruta)
{
    const int fd = ::open(ruta.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return {tipoDeErrno(errno), {}};
    ::close(fd);
    return {};
}

class Escritor {
public:
    Escritor(const QByteArray& ruta, const QByteArray& temporales, const std::atomic<bool>* cancelado)
        : temporales_(temporales), cancelado_(cancelado)
    {
        lxw_workbook_options o{};
        o.tmpdir = temporales_.data();
        libro_ = workbook_new_opt(ruta.constData(), &o);
    }
    ~Escritor()
    {
        if (!libro_) return;
        // A workbook given up before its close: the library frees it but closes only the
        // temporary files a close has read, and an open one keeps its disk space.
        for (lxw_worksheet* w : hojas_)
            if (w->optimize_tmpfile) {
                std::fclose(w->optimize_tmpfile);
                w->optimize_tmpfile = w->file = nullptr;
            }
        lxw_workbook_free(libro_);
    }
    Escritor(const Escritor&) = delete;
    Escritor& operator=(const Escritor&) = delete;

    FalloEscritura escribe(const Libro& l)
    {
        if (!libro_) return {Tipo::SinMemoria, {}};
        std::vector<lxw_worksheet*>& hojas = hojas_;
        for (const Hoja& h : l.hojas) {
            // A sheet of blocks, the long one, goes row by row through a temporary file. The
            // others are kept whole, so that their texts go to the shared table: a text
            // written in a row of its own keeps the escapes of its control characters for
            // some readers.
            libro_->options.constant_memory = h.bloques.empty() ? LXW_FALSE : LXW_TRUE;
            errno = 0;
            lxw_worksheet* w = workbook_add_worksheet(libro_, guarda(h.nombre.toUtf8()));
            // Each sheet opens its temporary file here.
            if (!w) return errno ? FalloEscritura{tipoDeErrno(errno), {}} : FalloEscritura{Tipo::Interno, {}};
            hojas.push_back(w);
        }
        for (std::size_t i = 0; i < l.hojas.size() && error_ == LXW_NO_ERROR && !cancelado(); ++i) {
            escribeHoja(l.hojas[i], hojas[i]);
            if (int(i) == l.activa) worksheet_activate(hojas[i]);
        }
        if (cancelado()) return {Tipo::Cancelado, {}};
        if (error_ != LXW_NO_ERROR) return falloDe(error_, 0);
        lxw_workbook* w = libro_;
        libro_ = nullptr;
        errno = 0;
        const lxw_error e = workbook_close(w);
        return falloDe(e, errno);
    }

private:
    bool cancelado() const { return cancelado_ && cancelado_->load(std::memory_order_relaxed); }

    const char* guarda(QByteArray b)
    {
        textos_.push_back(std::move(b));
        return textos_.back().constData();
    }
    // A cell's text as the library takes it: UTF-8 with no NUL, only what XML allows.
    const char* celda(const QString& t) { return guarda(textoXml(t).toUtf8()); }
    void anota(lxw_error e)
    {
        if (error_ == LXW_NO_ERROR) error_ = e;
    }

    lxw_format* formato(const Formato& f)
    {
        if (f == Formato{}) return nullptr;
        auto it = formatos_.find(f);
        if (it != formatos_.end()) return it->second;
        lxw_format* x = workbook_add_format(libro_);
        if (!f.numero.isEmpty()) format_set_num_format(x, guarda(f.numero.toUtf8()));
        if (f.negrita) format_set_bold(x);
        if (f.centrado) format_set_align(x, LXW_ALIGN_CENTER);
        if (f.rojo) {
            format_set_pattern(x, LXW_PATTERN_SOLID);
            format_set_bg_color(x, LXW_COLOR_RED);
        }
        if (f.arriba) format_set_align(x, LXW_ALIGN_VERTICAL_TOP);
        if (f.ajusta) format_set_text_wrap(x);
        return formatos_[f] = x;
    }

    void escribeCelda(lxw_worksheet* w, int fila, int col, const Celda& c)
    {
        const lxw_row_t r = lxw_row_t(fila - 1);
        const lxw_col_t k = lxw_col_t(col - 1);
        lxw_format* f = formato(c.formato);
        if (const auto* t = std::get_if<QString>(&c.valor))
            anota(worksheet_write_string(w, r, k, celda(*t), f));
        else if (const auto* n = std::get_if<double>(&c.valor))
            anota(worksheet_write_number(w, r, k, *n, f));
        else if (f)
            anota(worksheet_write_blank(w, r, k, f));
    }

    void combina(lxw_worksheet* w, const Hoja& h, const Rango& r)
    {
        const Celda c = h.busca(r.fila1, r.col1).value_or(Celda{});
        const auto* t = std::get_if<QString>(&c.valor);
        anota(worksheet_merge_range(w, lxw_row_t(r.fila1 - 1), lxw_col_t(r.col1 - 1), lxw_row_t(r.fila2 - 1),
                                    lxw_col_t(r.col2 - 1), t ? celda(*t) : "", formato(c.formato)));
        if (std::holds_alternative<double>(c.valor)) escribeCelda(w, r.fila1, r.col1, c);
    }

    // The library keeps one row at a time and writes it out when the next one starts, so each
    // row is written whole, in order: its height, its cells, its merged ranges, its blocks.
    void escribeHoja(const Hoja& h, lxw_worksheet* w)
    {
        for (const auto& [col, ancho] : h.anchos)
            anota(worksheet_set_column(w, lxw_col_t(col - 1), lxw_col_t(col - 1), ancho, nullptr));
        std::multimap<int, const Rango*> combinadas; // by their row
        for (const Rango& r : h.combinadas) {
            if (r.fila2 != r.fila1) anota(LXW_ERROR_PARAMETER_VALIDATION);
            combinadas.emplace(r.fila1, &r);
        }
        // Each block's column formats, looked up once rather than at each of its cells.
        std::vector<std::vector<lxw_format*>> formatosBloque;
        for (const Bloque& b : h.bloques) {
            auto& f = formatosBloque.emplace_back();
            for (const QString& n : b.formatos) f.push_back(formato(Formato{.numero = n}));
        }
        const auto enCombinada = [&](int fila, int col) {
            const auto [desde, hasta] = combinadas.equal_range(fila);
            for (auto it = desde; it != hasta; ++it)
                if (it->second->contiene(fila, col)) return true;
            return false;
        };
        const auto enBloque = [&](int fila, int col) {
            for (const Bloque& b : h.bloques)
                if (b.contiene(fila, col)) return true;
            return false;
        };
        const int ultima = h.ultimaFila();
        auto celda = h.celdas().begin();
        auto alto = h.altos.begin();
        for (int fila = 1; fila <= ultima && error_ == LXW_NO_ERROR && !cancelado(); ++fila) {
            for (; alto != h.altos.end() && alto->first < fila; ++alto) {}
            if (alto != h.altos.end() && alto->first == fila)
                anota(worksheet_set_row(w, lxw_row_t(fila - 1), alto->second, nullptr));
            bool conCeldas = false;
            for (; celda != h.celdas().end() && celda->first.first == fila; ++celda) {
                const int col = celda->first.second;
                conCeldas = true;
                if (!enCombinada(fila, col) && !enBloque(fila, col)) escribeCelda(w, fila, col, celda->second);
            }
            const auto [desde, hasta] = combinadas.equal_range(fila);
            for (auto it = desde; it != hasta; ++it) combina(w, h, *it->second);
            for (std::size_t i = 0; i < h.bloques.size(); ++i) {
                const Bloque& b = h.bloques[i];
                if (fila < b.fila || fila > b.ultimaFila()) continue;
                const double* v = &b.valores[std::size_t(fila - b.fila) * std::size_t(b.columnas())];
                for (int k = 0; k < b.columnas(); ++k) {
                    const int col = b.col + k;
                    // A cell of its own there lends the block's number its other formats.
                    if (conCeldas && h.celdas().count({fila, col}))
                        escribeCelda(w, fila, col, *h.busca(fila, col));
                    else
                        anota(worksheet_write_number(w, lxw_row_t(fila - 1), lxw_col_t(col - 1), v[k],
                                                     formatosBloque[i][std::size_t(k)]));
                }
            }
        }
        for (const Grafico& g : h.graficos) insertaGrafico(w, g);
        if (h.unAncho) {
            worksheet_set_landscape(w);
            worksheet_fit_to_pages(w, 1, 0);
        }
    }

    void rango(lxw_chart_series* s, const Columna& c, bool x)
    {
        const char* hoja = guarda(c.hoja.toUtf8());
        const auto f1 = lxw_row_t(c.fila1 - 1), f2 = lxw_row_t(c.fila2 - 1);
        const auto k = lxw_col_t(c.col - 1);
        if (x)
            chart_series_set_categories(s, hoja, f1, k, f2, k);
        else
            chart_series_set_values(s, hoja, f1, k, f2, k);
    }

    void ajustaEje(lxw_chart_axis* a, const Eje& e)
    {
        if (!e.titulo.isEmpty()) chart_axis_set_name(a, guarda(e.titulo.toUtf8()));
        if (e.minimo) chart_axis_set_min(a, *e.minimo);
        if (e.maximo) chart_axis_set_max(a, *e.maximo);
        if (e.unidadMayor) chart_axis_set_major_unit(a, *e.unidadMayor);
        if (e.unidadMenor) chart_axis_set_minor_unit(a, *e.unidadMenor);
        if (e.cruce) chart_axis_set_crossing(a, *e.cruce);
        if (!e.formatoNumero.isEmpty()) chart_axis_set_num_format(a, guarda(e.formatoNumero.toUtf8()));
        if (e.sinRejilla) chart_axis_major_gridlines_set_visible(a, LXW_FALSE);
    }

    void insertaGrafico(lxw_worksheet* w, const Grafico& g)
    {
        lxw_chart* c = workbook_add_chart(libro_, LXW_CHART_SCATTER_SMOOTH);
        if (!c) {
            anota(LXW_ERROR_MEMORY_MALLOC_FAILED);
            return;
        }
        for (const Serie& s : g.series) {
            lxw_chart_series* x = chart_add_series(c, nullptr, nullptr);
            rango(x, s.x, true);
            rango(x, s.y, false);
            if (!s.nombre.isEmpty()) chart_series_set_name(x, guarda(s.nombre.toUtf8()));
        }
        ajustaEje(c->x_axis, g.x);
        ajustaEje(c->y_axis, g.y);
        if (!g.leyenda) chart_legend_set_position(c, LXW_CHART_LEGEND_NONE);
        lxw_chart_options o{};
        o.x_scale = g.escalaX;
        o.y_scale = g.escalaY;
        anota(worksheet_insert_chart_opt(w, lxw_row_t(g.fila - 1), lxw_col_t(g.col - 1), c, &o));
    }

    QByteArray temporales_;
    const std::atomic<bool>* cancelado_;
    lxw_workbook* libro_ = nullptr;
    std::vector<lxw_worksheet*> hojas_;
    std::deque<QByteArray> textos_;
    std::map<Formato, lxw_format*> formatos_;
    lxw_error error_ = LXW_NO_ERROR;
};

} // namespace

FalloEscritura escribeXlsx(const Libro& libro, const QString& ruta, const std::atomic<bool>* cancelado)
{
    const QByteArray nombre = QFile::encodeName(ruta);
    if (FalloEscritura f = creaFichero(nombre); !f.ok()) return f;
    FalloEscritura f;
    {
        Escritor e(nombre, QFile::encodeName(QFileInfo(ruta).absolutePath()), cancelado);
        f = e.escribe(libro);
    }
    if (!f.ok()) QFile::remove(ruta);
    return f;
}

} // namespace zk::informe
