/*
 * Checks reading, writing and appending lines in text files, the Windows-1252 conversion beneath
 * them, and finding a file whatever the letter case of its name. Each test gets a temporary folder
 * of its own, puts raw bytes there, calls the function and compares the raw bytes left on disk, so
 * line ends and encoding are seen exactly. Listing the folder afterwards also shows stray files.
 */
#include "platform/texto.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/fsuid.h>
#include <thread>
#include <unistd.h>

using namespace zk;

namespace {

const QString kEspanol = QString::fromUtf8("Español ñ € – ú");
// The same text as kEspanol, byte by byte. The euro sign and the dash sit at 0x80 and 0x96, where
// Latin-1 has control characters, so a Latin-1 conversion would not pass. A hex escape swallows
// any hex digits after it, which is why some literals further down are split in two.
const QByteArray kEspanol1252("Espa\xF1ol \xF1 \x80 \x96 \xFA");

class Texto : public ::testing::Test {
protected:
    QString ruta(const QString& nombre) const { return dir.filePath(nombre); }

    // A failed ASSERT leaves only this helper; the test goes on, marked as failed. The file is
    // closed on return, so the bytes are on disk before the code under test opens it. Opening
    // without QIODevice::Text keeps line ends untranslated.
    void escribe(const QString& nombre, const QByteArray& bytes) const
    {
        QFile f(ruta(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    QByteArray lee(const QString& nombre) const
    {
        QFile f(ruta(nombre));
        // The marker keeps a missing file apart from an empty one, which gives no bytes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QStringList contenido(const QString& carpeta = {}) const
    {
        // Hidden entries are included so that a leftover temporary with a dot name shows up. The
        // list comes sorted by name, and the expected lists rely on that.
        return QDir(ruta(carpeta)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    // Must stay declared before dir, whose initialiser calls tmp.path(): members are built in
    // declaration order.
    QTemporaryDir tmp;
    QDir dir{tmp.path()};
};

// Runs f under an ordinary user's file permissions. Root passes every write bit, so there it
// runs on a thread of its own with another file-system user id (a per-thread setting).
bool sinPrivilegios(const std::function<bool()>& f)
{
    // An ordinary user is already bound by the permissions, so f runs right here.
    if (::geteuid() != 0) return f();
    bool r = false;
    // The lambda writes r by reference; join comes before r is read and before it goes out of
    // scope.
    std::thread([&] {
        ::setfsuid(65534);
        r = f();
        ::setfsuid(0);
    }).join();
    return r;
}

} // namespace

TEST_F(Texto, Windows1252RoundTripsByteForByte)
{
    EXPECT_EQ(texto::aCp1252(kEspanol), kEspanol1252);
    EXPECT_EQ(texto::deCp1252(kEspanol1252), kEspanol);

    QByteArray todos;
    // All 256 byte values must survive, also the five that Windows-1252 leaves unassigned, such as
    // 0x81; otherwise reading a file and saving it would alter it.
    for (int b = 0; b < 256; ++b) todos.append(char(b));
    EXPECT_EQ(texto::aCp1252(texto::deCp1252(todos)), todos);

    // Characters the code page lacks become one "?" each, those outside the BMP included.
    EXPECT_EQ(texto::aCp1252(QString::fromUtf8("a\xE2\x9C\x93" "b\xF0\x9F\x98\x80" "c\xC4\x80")),
              QByteArray("a?b?c?"));

    ASSERT_TRUE(texto::escribeLineas(ruta("p.usr"), {kEspanol, QStringLiteral("xmin,-38,5")}));
    EXPECT_EQ(lee("p.usr"), kEspanol1252 + "\r\nxmin,-38,5\r\n");
    EXPECT_EQ(texto::leeLineas(ruta("p.usr")), (QStringList{kEspanol, QStringLiteral("xmin,-38,5")}));
}

// A line end closes a line and does not open another: "\r\n" is one empty line, and an empty file
// has none. Without a byte-order mark the bytes are taken as Windows-1252; with one they are
// UTF-8, and the mark is not part of the first line.
TEST_F(Texto, ReadsEveryLineEnd)
{
    const struct {
        const char* nombre;
        QByteArray bytes;
        QStringList lineas;
    } casos[] = {
        {"LF", "uno\ndos\n", {"uno", "dos"}},
        {"CR LF", "uno\r\ndos\r\n", {"uno", "dos"}},
        {"mixed", "uno\r\ndos\ntres\r\n", {"uno", "dos", "tres"}},
        {"no final line end", "uno\r\ndos", {"uno", "dos"}},
        {"blank lines kept", "uno\r\n\r\n\r\ndos\r\n", {"uno", "", "", "dos"}},
        {"one empty line", "\r\n", {""}},
        {"empty file", "", {}},
        {"Windows-1252", kEspanol1252 + "\r\n", {kEspanol}},
        {"UTF-8 with BOM", "\xEF\xBB\xBF" + kEspanol.toUtf8() + "\r\nfin", {kEspanol, "fin"}},
        {"only a BOM", "\xEF\xBB\xBF", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        escribe(QStringLiteral("f.txt"), c.bytes);
        const auto lineas = texto::leeLineas(ruta("f.txt"));
        ASSERT_TRUE(lineas);
        EXPECT_EQ(*lineas, c.lineas);
    }
    // A missing file or a folder gives no value at all, unlike an empty file, which gives an empty
    // list.
    EXPECT_FALSE(texto::leeLineas(ruta("missing.txt")));
    dir.mkdir(QStringLiteral("carpeta"));
    EXPECT_FALSE(texto::leeLineas(ruta("carpeta")));
}

TEST_F(Texto, WritingReplacesTheWholeFile)
{
    // Longer than what replaces it, so any tail of the old content would show.
    escribe(QStringLiteral("a.usr"), "una linea larga que sobra\r\notra\r\n");
    ASSERT_TRUE(texto::escribeLineas(ruta("a.usr"), {QStringLiteral("x")}));
    EXPECT_EQ(lee("a.usr"), QByteArray("x\r\n"));
    // No lines still means a file, of zero bytes; had it been removed, lee would give "<missing>".
    ASSERT_TRUE(texto::escribeLineas(ruta("a.usr"), {}));
    EXPECT_EQ(lee("a.usr"), QByteArray());
    ASSERT_TRUE(texto::escribeLineas(ruta("nuevo.usr"), {QString(), QString()}));
    EXPECT_EQ(lee("nuevo.usr"), QByteArray("\r\n\r\n"));
    EXPECT_EQ(contenido(), (QStringList{"a.usr", "nuevo.usr"})) << "no temporary left behind";
}

TEST_F(Texto, AFailedWriteLeavesTheOldFileIntact)
{
    const QByteArray viejo = "Zelkran 2.0\r\nxmax,30\r\n";
    ASSERT_TRUE(dir.mkdir(QStringLiteral("ro")));
    escribe(QStringLiteral("ro/Default.usr"), viejo);
    ASSERT_TRUE(dir.mkdir(QStringLiteral("carpeta.usr")));
    // Something inside the folder, to show that a write aimed at the folder's own path does not
    // replace or empty it.
    escribe(QStringLiteral("carpeta.usr/dentro.txt"), viejo);
    // Readable by anyone, writable by nobody.
    QFile::setPermissions(tmp.path(), QFile::permissions(tmp.path()) | QFile::ReadOther | QFile::ExeOther);
    // Creating or replacing an entry needs write permission on the folder, so that bit is taken
    // away. The bits for others let the user id set in sinPrivilegios still enter and read.
    QFile::setPermissions(ruta("ro"), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    // Tries whether the read-only folder really holds here. If a file can be created all the same,
    // the first case would prove nothing, so it is reported as a failure and skipped.
    const bool sondaEscribe =
        sinPrivilegios([&] { return QFile(ruta("ro/sonda")).open(QIODevice::WriteOnly); });

    const struct {
        const char* nombre;
        QString ruta;
        bool comoUsuario;
    } casos[] = {
        {"folder not writable", ruta("ro/Default.usr"), true},
        {"path is a folder", ruta("carpeta.usr"), false},
        {"folder missing", ruta("no/hay/x.usr"), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        if (c.comoUsuario && sondaEscribe) {
            ADD_FAILURE() << "cannot make a folder read-only here; case not checked";
            continue;
        }
        const auto escribeNuevo = [&] { return texto::escribeLineas(c.ruta, {QStringLiteral("nuevo")}); };
        EXPECT_FALSE(c.comoUsuario ? sinPrivilegios(escribeNuevo) : escribeNuevo());
        // Appending has to fail as well, even when the tests run as the file's owner, who has lost
        // write permission on the folder but not on the file.
        const auto anade = [&] { return texto::anadeLinea(c.ruta, QStringLiteral("nuevo")); };
        EXPECT_FALSE(c.comoUsuario ? sinPrivilegios(anade) : anade());
    }
    // Write permission comes back before the final checks; without it an ordinary user could not
    // delete the folder's content when the test ends.
    QFile::setPermissions(ruta("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(lee("ro/Default.usr"), viejo);
    EXPECT_EQ(contenido("ro"), QStringList{"Default.usr"});
    EXPECT_EQ(lee("carpeta.usr/dentro.txt"), viejo);
    // The missing folder "no" must not have been created along the way.
    EXPECT_EQ(contenido(), (QStringList{"carpeta.usr", "ro"}));
}

TEST_F(Texto, AppendingCreatesAndKeepsLinesApart)
{
    ASSERT_TRUE(texto::anadeLinea(ruta("index.usr"), QStringLiteral("Default.usr")));
    EXPECT_EQ(lee("index.usr"), QByteArray("Default.usr\r\n"));
    ASSERT_TRUE(texto::anadeLinea(ruta("index.usr"), QString::fromUtf8("Año.usr")));
    EXPECT_EQ(lee("index.usr"), QByteArray("Default.usr\r\nA\xF1o.usr\r\n"));

    // A last line left without its end by hand is not run into the new one.
    const struct {
        // Only a missing end is supplied: "uno" gains CR LF before the new line, while "uno\n"
        // keeps its bare LF. The appended line itself ends in CR LF in every case.
        QByteArray antes, despues;
    } casos[] = {
        {"uno", "uno\r\nx\r\n"},
        {"uno\n", "uno\nx\r\n"},
        {"uno\r\n", "uno\r\nx\r\n"},
        {"", "x\r\n"},
    };
    for (const auto& c : casos) {
        escribe(QStringLiteral("b.usr"), c.antes);
        ASSERT_TRUE(texto::anadeLinea(ruta("b.usr"), QStringLiteral("x")));
        EXPECT_EQ(lee("b.usr"), c.despues) << c.antes.constData();
    }

    // A file with a UTF-8 byte-order mark is read as UTF-8, so it gets UTF-8 lines.
    escribe(QStringLiteral("u.usr"), "\xEF\xBB\xBF" "Default\r\n");
    // In UTF-8 the ñ takes two bytes, C3 B1. The single F1 of Windows-1252 would not be valid in a
    // file read as UTF-8.
    ASSERT_TRUE(texto::anadeLinea(ruta("u.usr"), QString::fromUtf8("Señal")));
    EXPECT_EQ(lee("u.usr"), QByteArray("\xEF\xBB\xBF" "Default\r\nSe\xC3\xB1" "al\r\n"));
    EXPECT_EQ(texto::leeLineas(ruta("u.usr")), (QStringList{"Default", QString::fromUtf8("Señal")}));
}

// When no file matches, the path comes back as it was asked for, also if its folder does not
// exist, so the result can't be taken as proof that the file is there.
TEST_F(Texto, FileNamesResolveIgnoringLetterCase)
{
    escribe(QStringLiteral("Default.usr"), "x");
    escribe(QStringLiteral("index.usr"), "x");
    dir.mkdir(QStringLiteral("Perfil.usr"));
    const struct {
        QString pedido, hallado;
    } casos[] = {
        {ruta("default.usr"), ruta("Default.usr")},
        {ruta("DEFAULT.USR"), ruta("Default.usr")},
        {ruta("Default.usr"), ruta("Default.usr")},
        {ruta("index.usr"), ruta("index.usr")},
        {ruta("otro.usr"), ruta("otro.usr")},
        {ruta("perfil.usr"), ruta("perfil.usr")}, // a folder is not a file
        {ruta("no/hay/default.usr"), ruta("no/hay/default.usr")},
    };
    for (const auto& c : casos) EXPECT_EQ(texto::resuelveMayusculas(c.pedido), c.hallado);
}
