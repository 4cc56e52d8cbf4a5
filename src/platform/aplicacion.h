#pragma once
#include <QApplication>

namespace zk {

// The application object of every program of the system. Qt takes the C library's locale
// from the environment when it is made; the numbers of the system follow their own
// convention, and libraries that format with printf (the report's writer) must write "."
// on a Spanish desktop too, so the numeric part goes back to "C" at once.
class Aplicacion : public QApplication {
public:
    Aplicacion(int& argc, char** argv);
};

// Puts the C library's numeric conventions back to "C"; the other categories stay.
void numerosEnC();

} // namespace zk
