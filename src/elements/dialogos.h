#pragma once
#include "dialogo_elemento.h"

namespace zk {

const DefinicionDialogo& defFormConductor();
const DefinicionDialogo& defForm2condhoriz();
const DefinicionDialogo& defForm2condvert();
const DefinicionDialogo& defForm3cond1();
const DefinicionDialogo& defForm3cond2();
const DefinicionDialogo& defForm4cond();
const DefinicionDialogo& defFormObstaculoNormal();
const DefinicionDialogo& defFormObstaculoElevado();
const DefinicionDialogo& defFormObstaculoElevadoI();
const DefinicionDialogo& defFormLineaHorizontal();

#define ZK_CAJA(n) QLineEdit* n = caja(QStringLiteral(#n))

// Simplex phase.
class FormConductor : public DialogoElemento {
    Q_OBJECT
public:
    explicit FormConductor(Elementos& e) : DialogoElemento(defFormConductor(), e) {}
    QLineEdit* Text1 = caja(QStringLiteral("Text1"));
    QLineEdit* Text2 = caja(QStringLiteral("Text2"));
    QLineEdit* Text3 = caja(QStringLiteral("Text3"));
    QLineEdit* Text4 = caja(QStringLiteral("Text4"));
    QLineEdit* Text5 = caja(QStringLiteral("Text5"));
};

// Horizontal duplex phase. Its buttons are Command3 (Aceptar) and Command4 (Cancelar).
class Form2condhoriz : public DialogoElemento {
    Q_OBJECT
public:
    explicit Form2condhoriz(Elementos& e) : DialogoElemento(defForm2condhoriz(), e) {}
    ZK_CAJA(Text1);
    ZK_CAJA(Text2);
    ZK_CAJA(Text3);
    ZK_CAJA(Text4);
    ZK_CAJA(Text5);
    ZK_CAJA(Text6);
    ZK_CAJA(Text8);
    QPushButton* Command3 = Command1;
    QPushButton* Command4 = Command2;

private:
    using DialogoElemento::Command1;
    using DialogoElemento::Command2;
};

// Vertical duplex phase.
class Form2condvert : public DialogoElemento {
    Q_OBJECT
public:
    explicit Form2condvert(Elementos& e) : DialogoElemento(defForm2condvert(), e) {}
    ZK_CAJA(Text1);
    ZK_CAJA(Text2);
    ZK_CAJA(Text3);
    ZK_CAJA(Text4);
    ZK_CAJA(Text5);
    ZK_CAJA(Text6);
    ZK_CAJA(Text8);
};

// Triplex phase, type I (one conductor at the base). Its first diameter box is `text5`.
class Form3cond1 : public DialogoElemento {
    Q_OBJECT
public:
    explicit Form3cond1(Elementos& e) : DialogoElemento(defForm3cond1(), e) {}
    ZK_CAJA(Text1);
    ZK_CAJA(Text2);
    ZK_CAJA(Text3);
    ZK_CAJA(Text4);
    ZK_CAJA(text5);
    ZK_CAJA(Text6);
    ZK_CAJA(Text7);
    ZK_CAJA(Text8);
    ZK_CAJA(Text9);
};

// Triplex phase, type II (two conductors at the base).
class Form3cond2 : public DialogoElemento {
    Q_OBJECT
public:
    explicit Form3cond2(Elementos& e) : DialogoElemento(defForm3cond2(), e) {}
    ZK_CAJA(Text1);
    ZK_CAJA(Text2);
    ZK_CAJA(Text3);
    ZK_CAJA(Text4);
    ZK_CAJA(Text5);
    ZK_CAJA(Text6);
    ZK_CAJA(Text7);
    ZK_CAJA(Text8);
    ZK_CAJA(Text9);
};

// Quadruplex phase. Its first diameter box is `text5`, its phase angle `Text13`.
class Form4cond : public DialogoElemento {
    Q_OBJECT
public:
    explicit Form4cond(Elementos& e) : DialogoElemento(defForm4cond(), e) {}
    ZK_CAJA(Text1);
    ZK_CAJA(Text2);
    ZK_CAJA(Text3);
    ZK_CAJA(Text4);
    ZK_CAJA(text5);
    ZK_CAJA(Text6);
    ZK_CAJA(Text7);
    ZK_CAJA(Text8);
    ZK_CAJA(Text9);
    ZK_CAJA(Text13);
};

// Obstacle standing on the ground.
class FormObstaculoNormal : public DialogoElemento {
    Q_OBJECT
public:
    explicit FormObstaculoNormal(Elementos& e) : DialogoElemento(defFormObstaculoNormal(), e) {}
    ZK_CAJA(Text1);
    ZK_CAJA(Text2);
    ZK_CAJA(Text3);
    ZK_CAJA(Text4);
    ZK_CAJA(Text5);
    ZK_CAJA(Text6);
};

// Elevated obstacle whose forbidden zone starts at a distance from the ground
// (menu "tipo I").
class FormObstaculoElevado : public DialogoElemento {
    Q_OBJECT
public:
    explicit FormObstaculoElevado(Elementos& e) : DialogoElemento(defFormObstaculoElevado(), e) {}
    ZK_CAJA(Text1);
    ZK_CAJA(Text2);
    ZK_CAJA(Text3);
    ZK_CAJA(Text4);
    ZK_CAJA(Text5);
    ZK_CAJA(Text6);
    ZK_CAJA(Text7);
    ZK_CAJA(Text8);
};

// Elevated obstacle whose forbidden zone rests on the ground (menu "tipo II"); no Text4.
class FormObstaculoElevadoI : public DialogoElemento {
    Q_OBJECT
public:
    explicit FormObstaculoElevadoI(Elementos& e) : DialogoElemento(defFormObstaculoElevadoI(), e) {}
    ZK_CAJA(Text1);
    ZK_CAJA(Text2);
    ZK_CAJA(Text3);
    ZK_CAJA(Text5);
    ZK_CAJA(Text6);
    ZK_CAJA(Text7);
    ZK_CAJA(Text8);
};

// Horizontal restriction.
class FormLineaHorizontal : public DialogoElemento {
    Q_OBJECT
public:
    explicit FormLineaHorizontal(Elementos& e) : DialogoElemento(defFormLineaHorizontal(), e) {}
    ZK_CAJA(Text1);
};

#undef ZK_CAJA

} // namespace zk
