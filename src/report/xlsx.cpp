#include "xlsx.h"

#include "texto_xml.h"

#include <xlsxwriter.h>

#include <deque>
#include <map>

namespace zk::informe {

namespace {

class Escritor {
public:
    explicit Escritor(const char* ruta) : libro_(workbook_new(ruta)) {}
    ~Escritor()
    {
        // workbook_close frees everything; without a close the workbook leaks on failure.
        if (libro_) workbook_close(libro_);
    }

    QString escribe(const Libro& l)
    {
        if (!libro_) return QStringLiteral("the file cannot be created");
        std::vector<lxw_worksheet*> hojas;
        for (const Hoja& h : l.hojas) {
            lxw_worksheet* w = workbook_add_worksheet(libro_, guarda(h.nombre.toUtf8()));
            if (!w) return QStringLiteral("invalid sheet name");
            hojas.push_back(w);
        }
        for (std::size_t i = 0; i < l.hojas.size(); ++i) {
            escribeHoja(l.hojas[i], hojas[i]);
            if (int(i) == l.activa) worksheet_activate(hojas[i]);
        }
        lxw_workbook* w = libro_;
        libro_ = nullptr;
        if (error_ != LXW_NO_ERROR) {
            workbook_close(w);
            return QString::fromUtf8(lxw_strerror(error_));
        }
        const lxw_error e = workbook_close(w);
        return e == LXW_NO_ERROR ? QString() : QString::fromUtf8(lxw_strerror(e));
    }

private:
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

    void escribeHoja(const Hoja& h, lxw_worksheet* w)
    {
        for (const auto& [col, ancho] : h.anchos)
            anota(worksheet_set_column(w, lxw_col_t(col - 1), lxw_col_t(col - 1), ancho, nullptr));
        for (const auto& [fila, alto] : h.altos) anota(worksheet_set_row(w, lxw_row_t(fila - 1), alto, nullptr));
        for (const auto& [pos, c] : h.celdas()) {
            bool enCombinada = false;
            for (const Rango& r : h.combinadas) enCombinada = enCombinada || r.contiene(pos.first, pos.second);
            if (!enCombinada) escribeCelda(w, pos.first, pos.second, c);
        }
        for (const Rango& r : h.combinadas) {
            const Celda* primera = h.busca(r.fila1, r.col1);
            const Celda vacia;
            const Celda& c = primera ? *primera : vacia;
            const auto* t = std::get_if<QString>(&c.valor);
            anota(worksheet_merge_range(w, lxw_row_t(r.fila1 - 1), lxw_col_t(r.col1 - 1), lxw_row_t(r.fila2 - 1),
                                        lxw_col_t(r.col2 - 1), t ? celda(*t) : "", formato(c.formato)));
            if (std::holds_alternative<double>(c.valor)) escribeCelda(w, r.fila1, r.col1, c);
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

    lxw_workbook* libro_;
    std::deque<QByteArray> textos_;
    std::map<Formato, lxw_format*> formatos_;
    lxw_error error_ = LXW_NO_ERROR;
};

} // namespace

QString escribeXlsx(const Libro& libro, const QString& ruta)
{
    const QByteArray nombre = ruta.toLocal8Bit();
    Escritor e(nombre.constData());
    return e.escribe(libro);
}

} // namespace zk::informe
