/*
 * Runs the launcher's resource cache and pre-download against a scripted server, a driven clock
 * and a storage whose writes can be held, cut or refused. The fixture serves a compressed list of
 * files, enters the game and gives it a resource base, after which the launcher puts the listed
 * versions into the game's own checksum dictionary. Two indexes then have to agree: the game's, in
 * the shared object `orvik/files`, and the launcher's, in `cache/indice.json`. Most crash tests
 * lay down storage as an earlier run left it, stop the app at a chosen write, start it again and
 * compare both indexes with the bytes that remain. The list to serve and the stored files must be
 * in place before the run that is to see them starts. The `ResourceList` and `CacheKey` tests need
 * no launcher and call the list reader and the key function directly.
 */
#include "framework/loader/LoaderManagerII.h"
#include "framework/loader/LoaderSavingManager.h"
#include "framework/ui/ComponentSetting.h"
#include "launcher/base/Memoria.h"
#include "launcher/companion/cache/CacheJuego.h"
#include "launcher/companion/cache/CacheRecursos.h"
#include "launcher/companion/cache/Descarga.h"
#include "launcher/companion/cache/IndiceCache.h"
#include "launcher/shell/Recarga.h"
#include "runtime/codec/Compression.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/LocalObjects.h"
#include "tests/launcher_support/LauncherTest.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/ResourceLists.h"
#include "tests/support/TestDevice.h"
#include "tests/support/TestTransport.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <filesystem>
#include <random>

#include <malloc.h>
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang tells of the address sanitizer through `__has_feature`, GCC through the macro
// `__SANITIZE_ADDRESS__`. The inner test stands on a line of its own because a compiler without
// `__has_feature` could not parse it within a single condition.
#define QUENFIELD_HAS_ASAN 1
#endif
#endif
#ifndef QUENFIELD_HAS_ASAN
#define QUENFIELD_HAS_ASAN 0
#endif
#if defined(__SANITIZE_ADDRESS__) || QUENFIELD_HAS_ASAN
// The sanitizers' own count of what is allocated, which every compiler's runtime has, though not every
// compiler ships its header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace launcher {
namespace {

using Peticion = CacheRecursos::Peticion;
using test::HasText;
using testing::ElementsAre;

// Upper case in the path is deliberate: the game asks for files at this address but keys its
// dictionary by the lower-case one, so a test that mixes up the two forms misses its entry.
const QString base = "https://files.test/Res/";
const QString lowerBase = base.toLower();
// Serves as the version of nearly every file here. It is not the digest of `content`, so these
// tests show versions compared as text and not bytes hashed.
const QString md5 = "0123456789abcdef0123456789abcdef";
// Ten bytes, to agree with the size "10" that `line` gives by default. A test that wants a size
// mismatch lists another number, such as 11 or 99.
const QByteArray content = "0123456789";

/// The launcher around the real framework, with a list and files of the test's choosing.
class ResourceCache : public test::LauncherTest {
protected:
    // These are defaults that a test may replace before it calls `play`: every file address
    // answers with the same ten bytes, the pre-download is off, and two files are listed.
    ResourceCache() {
        setGame(test::testGameMovie("framework"));
        rig.transport().serve("https://files.test", content);
        preDownload(0);
        list({line("a.png"), line("b.png")});
    }

    // Joins the four fields of an entry with tabs. An empty `path` still leaves its tab, so
    // `line("a.png")` ends in "\t10\t", and the reader then takes `rel` as the path to fetch.
    static QString line(const QString& rel, const QString& size = "10", const QString& path = {}) {
        return QStringList{rel, md5, size, path}.join(u'\t');
    }

    // The header line holds the format's mark and the version, and entries follow one to a line
    // with no newline after the last. The version stays "v001" whatever the lines are, so a
    // changed list is not told from the old one by its version.
    void list(const QStringList& lines) {
        answerList(rt::zlibDeflate(("QFCACHE1\tv001\n" + lines.join(u'\n')).toUtf8()));
    }

    // Sends the body as it is, which also allows the two plain words that are no list: "IGUAL", on
    // which the launcher goes on with its saved list, and "APAGADA", which switches the cache off.
    void answerList(const QByteArray& body) { rig.transport().serve("/api/app/cache", body); }

    // In these tests mode 0 downloads nothing ahead, 1 does so on Wi-Fi only and 2 on mobile data
    // as well. The ticket is read as the game is entered, so this has to come before `play`.
    void preDownload(int mode, double maxMB = 0) {
        server.webService().settings().ticket["descarga"] = QJsonObject{{"modo", mode}, {"maxMB", maxMB}};
    }

    /// Does what the game loader does with its configuration and its checksum list.
    void configureGame() {
        // The saving manager is set up before the base is given. `core.swf` enters the dictionary
        // here as the game's own file, which lets tests tell the versions that the launcher added
        // from those that were there already.
        game().singleton<framework::LoaderSavingManager>().setup();
        settings().RESOURCE_PATH = base;
        settings().md5Dic->insert(lowerBase + "core.swf", md5);
        // The launcher learns of the base only as time passes. Without this wait the listed
        // versions would not be in the dictionary yet when a test goes on.
        rig.advance(600);
    }

    // Kept as two steps so that a test can act in between, when the game is there but has no
    // resource base.
    void play() {
        enterGame();
        configureGame();
    }

    // Requests are forgotten between the two runs, so `downloads` and the last list request speak
    // of the new run alone.
    void playAgain() {
        restart();
        rig.transport().forgetRequests();
        play();
    }

    /// Loads a file as the game would, and has the game's cache written and the launcher's index follow.
    QByteArray load(const QString& rel) {
        // Stays empty if the file never arrives, so comparing the result with `content` also
        // checks that the load succeeded.
        QByteArray loaded;
        const auto keep = [&](framework::LoaderInfo&, const rt::Value& bytes) { loaded = bytes.toBytes(); };
        game().singleton<framework::LoaderManagerII>().load(base + rel, 1, 8, {rig.observer(), keep});
        rig.advance(1000);
        // The order matters. The first wait lets the bytes arrive, this call writes the game's
        // files and index, and the five seconds after it let the launcher's periodic pass write
        // its own index, which names only files that the game's stored index already holds.
        game().singleton<framework::LoaderSavingManager>().saveFilesToLocal();
        rig.advance(5000);
        return loaded;
    }

    // Asks the running game, whose answer includes files that it holds in memory and has not
    // written. Use `named` or `stored` for what storage has.
    bool isCached(const QString& rel) {
        return game().singleton<framework::LoaderSavingManager>().checkIsCached(lowerBase + rel);
    }

    /// As an earlier run left the game's own index: holding these listed files, and their bytes too.
    void heldByTheGame(const QStringList& rels) {
        // One key serves twice: in the index, where it leads to the version, and as the name of
        // the object with the bytes. A test that wants the two to disagree changes one of them
        // afterwards.
        rt::Dictionary::Entries files;
        for (const QString& rel : rels) {
            files.insert(nombreSO(lowerBase + rel), md5);
            storeObject(nombreSO(lowerBase + rel), content);
        }
        const auto index = rig.service<rt::LocalObjects>().open("orvik/files");
        // Puts a new dictionary in place of the old one, so a second call leaves the index naming
        // only the files of that call, while the objects of the first remain.
        index->data()->insert("data", rt::Dictionary::create(files));
        index->flush();
    }

    // Values sit under "data" within the object, the field in which the game keeps both its index
    // and its files. Nothing reaches storage until the flush.
    void storeObject(const QString& name, const rt::Value& data) {
        const auto object = rig.service<rt::LocalObjects>().open(name);
        object->data()->insert("data", data);
        object->flush();
    }

    /// What storage holds under that name, whatever the indexes say.
    rt::Value stored(const QString& name) {
        // Null when there is no such object, which is how tests recognise a removed file.
        return rig.service<rt::LocalObjects>().open(name)->data()->value("data");
    }

    /// The game's index in storage.
    rt::Ref<rt::Dictionary> gameIndex() { return stored("orvik/files").as<rt::Dictionary>(); }

    /// Whether the game's index in storage names a file of the resource base.
    bool named(const QString& address) {
        // The index may not exist at all, after `forgetTheCache` for instance, so it is tested
        // before use. The address is put in lower case here, and callers may pass either form.
        return gameIndex() && gameIndex()->contains(nombreSO(address.toLower()));
    }

    // Deletes behind the app's back, so it belongs after `kill`, when no run is left that could
    // write its state over the empty folders.
    void forgetTheCache() {
        QDir(rig.dataDirectory() + "/objects").removeRecursively();
        QDir(rig.dataDirectory() + "/cache").removeRecursively();
    }

    // A `QJsonObject` gives its keys sorted, so expectations list names in that order and not in
    // the order of loading. A missing or unreadable index gives an empty list.
    QStringList indexed() {
        return QJsonDocument::fromJson(privateFile("cache/indice.json").toUtf8()).object().keys();
    }

    // Paths as requested, in order, without the leading folder: "/Res/v7/A.png" splits into "",
    // "Res", "v7" and "A.png", and from the third part on it reads "v7/A.png".
    QStringList downloads() {
        QStringList paths;
        for (const auto& request : rig.transport().requests("https://files.test"))
            paths << request.path().section(u'/', 2);
        return paths;
    }

    /// Four files that a disk of 250 MB cannot all keep: the two used longest ago go when the next is loaded.
    const QStringList trimmableFiles{"used.png", "old.png", "mid.png", "new.png"};

    // Three files of 30 MB and one of 10 MB (10485760 bytes), 100 MB in all. The sizes exist only
    // in the list and the index, as the stored bytes are still the ten of `content`.
    void trimmable() {
        const QString thirtyMega = rt::toText(30 * MEGA);
        list({line("used.png", thirtyMega), line("old.png", thirtyMega), line("mid.png", thirtyMega),
              line("new.png", "10485760")});
    }

    /// As an earlier run left them, with the disk so full that the next file loaded trims the cache.
    void playNearlyFull() {
        // A record is the size in bytes, the time of last use and the version. `used.png` has the
        // lowest time, so it would be the first to go had a test not loaded it again.
        const auto record = [](double size, int lastUse) { return QJsonArray{size * MEGA, lastUse, md5}; };
        writePrivateFile("cache/indice.json", QJsonDocument({{"used.png", record(30, 1)},
                                                             {"old.png", record(30, 9)},
                                                             {"mid.png", record(30, 10)},
                                                             {"new.png", record(10, 11)}})
                                                  .toJson());
        heldByTheGame(trimmableFiles);
        play();
        // Set only after the start, so that the start itself does not trim and the next load does.
        // With this much free the journal gives the limit as 75.0 MB.
        storage().simulateFreeSpace(qint64(250 * MEGA));
    }

    // These look the object up at each call instead of keeping it, so that after a restart they
    // give the one of the present run.
    framework::ComponentSetting& settings() { return game().singleton<framework::ComponentSetting>(); }
    CacheRecursos& cache() { return piece<CacheRecursos>(); }
    rt::PrivateFolder& storage() { return rig.service<rt::Files>().storage(); }
};

TEST_F(ResourceCache, AListedFileIsKeptAndGoesWhenItLeavesTheList) {
    play();
    // The count is of versions added to the game's dictionary. `core.swf` is not on this list, so
    // only the two listed files count.
    EXPECT_TRUE(logged("versión puesta a 2 archivos (0 ya la traían del sq)"));
    load("a.png");
    EXPECT_THAT(indexed(), ElementsAre("a.png"));

    answerList("IGUAL");
    playAgain();
    // The launcher posts the version of its saved list, and the answer "IGUAL" makes it go on with
    // that list. The hit below therefore comes from a list that this run did not receive.
    EXPECT_EQ(rig.transport().requests("/api/app/cache").back().field("tengo"), "v001");
    EXPECT_EQ(load("a.png"), content);
    EXPECT_THAT(downloads(), ElementsAre());
    // Ten bytes round to 0 MB, and `b.png` is the one listed file not yet held.
    EXPECT_EQ(cache().textoCache(), "1 arch 0 MB, sin bajar 1 (0 MB)");

    // Still "v001" with other entries: a list that arrives whole replaces the saved one even if
    // its version is the same.
    list({line("b.png")});
    playAgain();
    EXPECT_TRUE(logged("1 quitados (ya no están en la lista)"));
    EXPECT_FALSE(isCached("a.png"));
}

TEST_F(ResourceCache, ABadAnswerLeavesTheRunWithoutAListAndLosesNothing) {
    play();
    load("a.png");
    // 40 MB of newlines, which deflate to very little. It is past the reader's bound of 32 MB and
    // so has to be given up while it is being inflated.
    const QByteArray bomb = rt::zlibDeflate("QFCACHE1\tv002\n" + QByteArray(40 << 20, '\n'));
    // The cases fail at successive stages: the HTTP status, a very short body, a body that does
    // not inflate, one that inflates to another header, and one that inflates too far.
    const test::Answer answers[] = {{.status = 500},
                                    {.body = "0123456789abcdef"},
                                    {.body = "no list, but long enough"},
                                    {.body = rt::zlibDeflate("OTHER\tversion one\n")},
                                    {.body = bomb}};
    for (const test::Answer& answer : answers) {
        rig.transport().serve("/api/app/cache", answer);
        playAgain();
        EXPECT_TRUE(logged("esta partida sin caché de recursos"));
        // Without a list nothing can be said to have left it, so the run must not remove what it
        // holds.
        EXPECT_TRUE(isCached("a.png"));
    }

    // The first half holds the whole list; what came before the connection broke is still no answer.
    const QByteArray newer = rt::zlibDeflate("QFCACHE1\tv002\n" + line("c.png").toUtf8());
    rig.transport().serve("/api/app/cache", {.body = newer + QByteArray(newer.size(), '\n')});
    rig.transport().inject("/api/app/cache", test::Fault::Cut, 1);
    // The journal goes on from run to run, so it is emptied before looking for a line that an
    // earlier run could have written too.
    forgetJournal();
    playAgain();
    EXPECT_TRUE(logged("sin lista (HTTP 200"));

    // No answer at all is treated differently from a bad one: here the saved list stays in force
    // for the run, while a bad answer leaves the run with none.
    rig.transport().inject("/api/app/cache", test::Fault::Unreachable);
    playAgain();
    EXPECT_TRUE(logged("lista v001 (sin respuesta del servidor: la guardada)"));
}

TEST(ResourceList, HoldsNoMoreEntriesThanTheBoundNorFieldsThanAnEntryHas) {
    // The header carries fields after the version on purpose. They are ignored, whereas an entry
    // with too many fields makes the whole list fail.
    const auto read = [](const QByteArray& entries) {
        return leerLista(rt::zlibDeflate("QFCACHE1\tv001\textra\tfields\n" + entries));
    };
    // Each entry is followed by a blank line. The blank ones do not count towards the bound: with
    // it at 100000, the text has twice as many lines and is still taken.
    const auto lines = [](int count) {
        QByteArray text;
        for (int i = 0; i < count; ++i)
            text += "f" + QByteArray::number(i) + "\tabc\t1\n\n";
        return text;
    };
    const auto full = read(lines(MAX_ENTRADAS_LISTA));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->size(), MAX_ENTRADAS_LISTA);
    EXPECT_EQ(full->version, "v001");
    EXPECT_THROW(read(lines(MAX_ENTRADAS_LISTA) + "ab\tab\t1"), rt::Error) << "Skipped lines count too.";

    // The first entry has an empty fourth field, so its path falls back to its name. The second
    // has a size that is no number and is kept all the same.
    const auto four = read("a\tabc\t1\t\nb\tabc\tx\tv2/b\n");
    ASSERT_TRUE(four);
    EXPECT_EQ(four->path(0), "a");
    EXPECT_EQ(four->path(1), "v2/b");
    // A tab at the end opens a fifth field, and even an empty one is too many.
    EXPECT_THROW(read("a\tabc\t1\tv2/a\t\n"), rt::Error);

    // Lines longer than the pieces in which the list is inflated.
    const QByteArray longName(40'000, 'n');
    const QByteArray version(MAX_VERSION, 'v');
    // The long extra header field is dropped, the long checksum is kept whole, and the last line
    // counts although no newline ends it.
    const auto longLines = leerLista(
        rt::zlibDeflate("QFCACHE1\t" + version + "\tmore\t" + longName + "\nr\t" + longName + "\t1\tp"));
    ASSERT_TRUE(longLines);
    EXPECT_EQ(longLines->version, version);
    ASSERT_EQ(longLines->size(), 1);
    EXPECT_EQ(longLines->md5(0).size(), longName.size());
    EXPECT_EQ(longLines->path(0), "p");
    // The fifth field comes after a line has already run across several pieces, so the count of
    // fields must carry over from one piece to the next.
    EXPECT_THROW(read("r\t" + longName + "\t1\tp\tx\n"), rt::Error);
}

/// No file system takes longer paths or names, and no version is anywhere near so long.
TEST(ResourceList, TakesPathsAndVersionsUpToWhatAnyRealOneNeeds) {
    const auto read = [](const QByteArray& version, const QByteArray& rel, const QByteArray& path) {
        return leerLista(rt::zlibDeflate("QFCACHE1\t" + version + "\n" + rel + "\tabc\t1\t" + path + "\n"));
    };
    const QByteArray name(MAX_NOMBRE, 'n');
    // With the bounds that the messages give, 4096 bytes for a path and 255 for a name, this
    // repeats 256 bytes 16 times and gets exactly 4096. The padding below then adds nothing, and
    // one more 'x' is one byte too many.
    QByteArray longest = (name + '/').repeated(MAX_RUTA / (MAX_NOMBRE + 1));
    longest += QByteArray(MAX_RUTA - longest.size(), 'x');
    const auto held = read(QByteArray(MAX_VERSION, 'v'), longest, longest);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->rel(0).size(), MAX_RUTA);
    EXPECT_EQ(held->path(0).size(), MAX_RUTA);
    // Characters, not bytes, as the shortest version counts them.
    EXPECT_TRUE(read(QString(MAX_VERSION, QChar(0xF1)).toUtf8(), "a", ""));

    // Each row breaks one bound by a single unit, and the text of the error shows which check
    // caught it. The last row is a version of 30 million characters, which stays under the 32 MB
    // for the inflated list, so the bound on versions has to be the one that stops it.
    const std::tuple<QByteArray, QByteArray, QByteArray, const char*> damaged[] = {
        {"v001", longest + 'x', "", "una ruta tiene más de 4096 bytes"},
        {"v001", "a", longest + 'x', "una ruta tiene más de 4096 bytes"},
        {"v001", "a/" + name + "n/b", "", "un nombre de la ruta tiene más de 255 bytes"},
        {"v001", "a", name + 'n', "un nombre de la ruta tiene más de 255 bytes"},
        {QByteArray(MAX_VERSION + 1, 'v'), "a", "", "la versión tiene más de 128 caracteres"},
        {QByteArray(30'000'000, 'v'), "a", "", "la versión tiene más de 128 caracteres"},
    };
    for (const auto& [version, rel, path, why] : damaged) {
        SCOPED_TRACE(why);
        try {
            read(version, rel, path);
            // Reached only if the damaged list was accepted. This records a failure without
            // leaving the test, so the remaining rows still run.
            ADD_FAILURE() << "Taken";
        } catch (const rt::Error& error) {
            EXPECT_EQ(error.message(), why);
        }
    }
    // The reader has two ways to refuse: it returns nothing for a text that does not begin as a
    // list, and throws for one that does but is damaged.
    EXPECT_FALSE(leerLista(rt::zlibDeflate(QByteArray(30'000'000, 'Q') + "\tv001\n"))) << "No header at all";
    EXPECT_THROW(leerLista(rt::zlibDeflate("\xEF\xBB\xBFQFCACHE1\t" + QByteArray(30'000'000, 'v'))),
                 rt::Error)
        << "A header after a byte order mark";
}

/// Texts of every kind, in a list whose characters all fit in Latin-1 and in one where some do not: each
/// reads as the text would, and keys order as texts do, the resource base before `rel`.
TEST(ResourceList, ReadsAndOrdersItsTextsAsTextsWould) {
    // The three names that begin with "equip" differ in the character after it, so a prefix test
    // for "equip/" must take just one of them. "B" comes before "a" when compared by code unit.
    // Some literals are split because a hex escape would otherwise swallow a following letter such
    // as 'a' or 'b'.
    const QByteArray latin1[] = {"b/a.png",
                                 "\xC3\xB1"
                                 "and\xC3\xBA.png",
                                 "\xEF\xBB\xBF"
                                 "bom",
                                 "equip/x.png",
                                 "equip_show/y.png",
                                 "equipo/z.png",
                                 "a",
                                 "B"};
    // One character beyond Latin-1, one that takes a surrogate pair in UTF-16, and a byte that is
    // not valid UTF-8 and decodes to the replacement character.
    const QByteArray wider[] = {"\xE2\x82\xACuro.png", "\xF0\x9F\x98\x80.png", "bad\xFF.png"};
    const QByteArray oddMd5 = "\xC3\xB1\xE2\x82\xAC"
                              "x";
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "UTF-16" : "Latin-1");
        QList<QByteArray> rels(std::begin(latin1), std::end(latin1));
        if (wide)
            rels.append(QList<QByteArray>(std::begin(wider), std::end(wider)));
        // The mark that begins the text is not part of it, and the one that begins the version is.
        QByteArray text = "\xEF\xBB\xBFQFCACHE1\t\xEF\xBB\xBFv001\n";
        // Only the last entry of the wide list gets the odd checksum. Every path is "p/" before
        // the name, so a reader that mixes up the two fields fails.
        for (const QByteArray& rel : rels)
            text +=
                rel + '\t' + (wide && rel == rels.back() ? oddMd5 : md5.toLatin1()) + "\t7\tp/" + rel + '\n';
        auto lista = leerLista(rt::zlibDeflate(text));
        ASSERT_TRUE(lista);
        ASSERT_EQ(lista->size(), rels.size());
        EXPECT_EQ(lista->clave(0), "b/a.png") << "Without a base yet.";
        lista->ponerBase(lowerBase);

        // As the list's text reads, where no field is at its start.
        const auto read = [](const QByteArray& field) { return QString::fromUtf8('\n' + field).sliced(1); };
        // `QString::fromUtf8` drops a byte order mark at the very start of its input. The newline
        // that `read` puts in front, and then cuts off, keeps a mark that belongs to the field.
        EXPECT_EQ(lista->version, read("\xEF\xBB\xBFv001")) << "Posted back as it came.";
        QStringList keys;
        for (const QByteArray& rel : rels)
            keys << lowerBase + read(rel);
        // `compare` promises only a sign, not a size, so results are brought to -1, 0 or 1 before
        // they are compared: 5 becomes 1 and -3 becomes -1.
        const auto sign = [](int order) { return (order > 0) - (order < 0); };
        for (qsizetype i = 0; i < rels.size(); ++i) {
            const QString rel = read(rels[i]);
            SCOPED_TRACE(rel.toStdString());
            EXPECT_EQ(lista->rel(i), rel);
            EXPECT_EQ(lista->clave(i), keys[i]);
            EXPECT_EQ(lista->path(i), "p/" + rel);
            EXPECT_EQ(lista->md5(i), wide && i == rels.size() - 1 ? read(oddMd5) : md5);
            EXPECT_EQ(lista->tamano(i), 7);
            EXPECT_EQ(lista->relEmpiezaPor(i, QLatin1StringView("equip/")), rel.startsWith("equip/"));
            // Every pair in both directions, and each entry with itself, which must give 0.
            for (qsizetype j = 0; j < rels.size(); ++j)
                EXPECT_EQ(sign(lista->compararClaves(i, j)), sign(keys[i].compare(keys[j]))) << j;
            // The extra texts make the difference fall in each part of a key: none or only some of
            // the base, the base with nothing after it, a piece of a name, a whole key plus one
            // character, and an address that leaves the base at "s" against "res". A comparison
            // that treats base and name apart could go wrong at any of these seams.
            for (const QString& other :
                 keys + QStringList{"", "https://files.test/", lowerBase, lowerBase + "b",
                                    lowerBase + "b/a.png/", "https://files.test/s/a"})
                EXPECT_EQ(sign(lista->compararClave(i, other)), sign(keys[i].compare(other)))
                    << other.toStdString();
        }
    }
}

/// Lists of the kind that a broken or hostile server sends: a few kilobytes that inflate into millions.
TEST_F(ResourceCache, AListOfMillionsStoresNothingAndCostsLittle) {
    play();
    // The bytes of the good list from the first run, against which the saved file is compared
    // after every damaged answer.
    const auto saved = storage().read("cache/lista.bin");
    ASSERT_TRUE(saved);
    // Four million entries of 8 bytes make 32,000,000 bytes, which is under 32 MB (33,554,432).
    // The bound on the size therefore does not apply, and the one on entries has to stop the list.
    const QByteArray millionsOfEntries =
        rt::zlibDeflate("QFCACHE1\tv002\n" + QByteArray("a\tabc\t1\n").repeated(4'000'000));
    const QByteArray millionsOfFields = rt::zlibDeflate("QFCACHE1\tv002\na" + QByteArray(15'000'000, '\t'));
    // Makes sure that the bodies really are small as sent, since a body that was large already
    // would prove nothing about inflating.
    EXPECT_LT(millionsOfEntries.size(), 48 * 1024);
    EXPECT_LT(millionsOfFields.size(), 30 * 1024);

    // What a game's reload costs by itself, which the sanitizers' quarantine makes large.
    const auto riseOfPlayingAgain = [&] {
        // Made before the reload and read after it, so it catches a peak within the run even if
        // the memory has been given back by the end.
        const test::PeakMemory memory;
        playAgain();
        return memory.riseMb();
    };
    // The same reload with no list sent gives the cost to subtract from the runs below.
    answerList("IGUAL");
    const double reload = riseOfPlayingAgain();

    for (const auto& [body, why] : {std::pair(millionsOfEntries, "más de 100000 archivos"),
                                    std::pair(millionsOfFields, "una línea tiene más de 4 campos")}) {
        answerList(body);
        const double rise = riseOfPlayingAgain();
        RecordProperty(why, qPrintable(rt::format("{} MB beyond a reload's {} MB",
                                                  rt::toFixed(rise - reload, 1), rt::toFixed(reload, 1))));
        // The margin is far below what keeping the entries would take: at even 16 bytes each, four
        // million of them need about 61 MB.
        EXPECT_LT(rise, reload + 32);
        EXPECT_TRUE(logged(QString("lista del servidor ilegible: ") + why));
        EXPECT_TRUE(logged("esta partida sin caché de recursos"));
        // A refused answer must not take the place of the good list that is saved.
        EXPECT_EQ(storage().read("cache/lista.bin"), saved);
    }

    // As an older app may have kept it.
    writePrivateFile("cache/lista.bin", millionsOfEntries);
    answerList("IGUAL");
    const double rise = riseOfPlayingAgain();
    RecordProperty("saved", qPrintable(rt::format("{} MB beyond a reload", rt::toFixed(rise - reload, 1))));
    EXPECT_LT(rise, reload + 32);
    // The saved file could not be read, so there is no version to offer. Posting one would invite
    // the answer "IGUAL" with no list to go on with.
    EXPECT_EQ(rig.transport().requests("/api/app/cache").back().field("tengo"), "");
}

/// Paths that no file system takes and versions that no service means: the list is damaged and nothing of it
/// is kept, and a saved list of the kind offers no version.
TEST_F(ResourceCache, AListBeyondWhatAnyGameNeedsIsDamaged) {
    play();
    const auto saved = storage().read("cache/lista.bin");
    ASSERT_TRUE(saved);
    const auto listOf = [](const QByteArray& version, const QString& entry) {
        return rt::zlibDeflate("QFCACHE1\t" + version + "\n" + entry.toUtf8());
    };
    // 2048 times "d/" and an 'x' make 4097 bytes, one over the bound, out of names of a single
    // byte, so the bound on names plays no part.
    const QString longPath = QString("d/").repeated(MAX_RUTA / 2) + 'x';
    // One byte over for a name, in a path that stays far below its own bound.
    const QString longName(MAX_NOMBRE + 1, 'n');
    const QByteArray longVersion(30'000'000, 'v');
    // The header "QFCACHE1\tv002\n" takes 14 bytes, so with 32 MB less 13 of newlines the text is
    // one byte over 32 MB. The last row is a proper list that was not compressed.
    const std::pair<QByteArray, const char*> answers[] = {
        {listOf("v002", line(longPath)), "una ruta tiene más de 4096 bytes"},
        {listOf("v002", line("a.png", "1", longPath)), "una ruta tiene más de 4096 bytes"},
        {listOf("v002", line("d/" + longName + "/a.png")), "un nombre de la ruta tiene más de 255 bytes"},
        {listOf(QByteArray(MAX_VERSION + 1, 'v'), line("a.png")), "la versión tiene más de 128 caracteres"},
        {listOf(longVersion, line("a.png")), "la versión tiene más de 128 caracteres"},
        {rt::zlibDeflate("QFCACHE1\tv002\n" + QByteArray((32 << 20) - 13, '\n')),
         "la lista descomprimida tiene más de 32 MB"},
        {"QFCACHE1\tv002\na.png\tabc\t1\n", "la lista no se puede descomprimir"},
    };
    for (const auto& [body, why] : answers) {
        SCOPED_TRACE(why);
        answerList(body);
        forgetJournal();
        playAgain();
        EXPECT_TRUE(logged(QString("caché de recursos: lista del servidor ilegible: ") + why));
        EXPECT_TRUE(logged("esta partida sin caché de recursos"));
        EXPECT_EQ(storage().read("cache/lista.bin"), saved);
        // Each run still offers "v001", as the refused answers before it left the saved list
        // untouched.
        EXPECT_EQ(rig.transport().requests("/api/app/cache").back().field("tengo"), "v001");
    }

    // As an older app took and kept it.
    writePrivateFile("cache/lista.bin", listOf(longVersion, line("a.png")));
    // The server says that nothing has changed, but the launcher has no list that it can read, so
    // the run goes without one.
    answerList("IGUAL");
    forgetJournal();
    playAgain();
    EXPECT_EQ(rig.transport().requests("/api/app/cache").back().field("tengo"), "");
    EXPECT_TRUE(logged("esta partida sin caché de recursos"));
}

TEST_F(ResourceCache, DamagedFilesOfItsOwnReadAsEmpty) {
    writePrivateFile("cache/lista.bin", "damaged");
    // Only the first record is complete. The second lacks fields and the third is no array, so
    // both are dropped and the total of 7 bytes is that of `a.png` alone.
    writePrivateFile("cache/indice.json", R"({"a.png": [7, 1, "old"], "b.png": [1], "c.png": 3})");
    heldByTheGame({"a.png", "b.png", "c.png"});
    play();
    EXPECT_EQ(rig.transport().requests("/api/app/cache").back().field("tengo"), "");
    EXPECT_EQ(cache().cacheTotal(), 7);

    // Text that is no JSON at all makes an empty index and does not stop the start.
    writePrivateFile("cache/indice.json", "{[");
    playAgain();
    EXPECT_EQ(cache().cacheArchivos(), 0);
}

TEST_F(ResourceCache, TheServerCanSwitchItOff) {
    play();
    load("a.png");
    // Unlike an answer that cannot be read, which loses nothing, this one empties the cache, and
    // the index is written as an empty object.
    answerList("APAGADA");
    playAgain();
    EXPECT_FALSE(isCached("a.png"));
    EXPECT_EQ(privateFile("cache/indice.json"), "{}");
}

TEST_F(ResourceCache, TrimmingTakesTheOldestAndSparesWhatIsInUse) {
    trimmable();
    playNearlyFull();
    load("used.png");
    // Loading `used.png` renews its time, which leaves `old.png` and `mid.png` as the oldest.
    // Removing the first alone would bring 100 MB down to 70, already under 75, yet the second
    // goes as well: a trim does not stop as soon as it is below the limit. The two files left make
    // 40 MB.
    EXPECT_TRUE(logged("límite 75.0 MB / 4000 archivos superado (4, 100.0 MB): quitados 2"));
    EXPECT_THAT(indexed(), ElementsAre("new.png", "used.png"));
}

TEST_F(ResourceCache, AWipeWaitsForTheResourceBase) {
    play();
    load("a.png");
    restart();
    // `play` is not used here, because the wipe has to be asked for while the game has no base.
    enterGame();
    cache().cambiarCache(Peticion::Borrar);
    // The names of the stored objects are made from the base, so the wipe cannot find them yet. It
    // is put off, and nothing may be announced or taken out of the index meanwhile.
    EXPECT_THAT(indexed(), ElementsAre("a.png"));
    EXPECT_FALSE(logged("caché de recursos borrada"));

    // Giving the base is enough to carry out the waiting request, with no second call.
    configureGame();
    EXPECT_FALSE(isCached("a.png"));
    EXPECT_THAT(indexed(), ElementsAre());
}

TEST_F(ResourceCache, SwitchingOffTakesBackOnlyItsOwnVersionsAndIgnoresALateList) {
    // `core.swf` is both on the list and in the game's own dictionary. The version that the game
    // brought must outlast switching off.
    list({line("a.png"), line("core.swf")});
    play();
    cache().cambiarCache(Peticion::No);
    EXPECT_THAT(settings().md5Dic->keys(), ElementsAre(lowerBase + "core.swf"));

    // Switched on and off before the list can arrive. When it does, during the wait below, it must
    // not put versions into a cache that is off.
    cache().cambiarCache(Peticion::Si);
    cache().cambiarCache(Peticion::No);
    rig.advance(5000);
    EXPECT_EQ(settings().md5Dic->size(), 1);

    cache().cambiarCache(Peticion::Si);
    rig.advance(5000);
    EXPECT_EQ(settings().md5Dic->size(), 2);
}

TEST_F(ResourceCache, PreDownloadedFilesAreServedInTheNextRun) {
    preDownload(2);
    // The second entry has no usable size and is fetched from another path than its name. The
    // third climbs out of the folder, to check that no file lands outside the data directory.
    list({line("equip/hat.png"), line("a.png", "x", "v7/A.png"), line("../../../up.png")});
    play();
    rig.advance(19'000);
    // The pre-download holds back after the start: 19 seconds in, nothing has been asked for.
    EXPECT_THAT(downloads(), ElementsAre());
    ASSERT_TRUE(waitForLine("TERMINADA (todo guardado): 4 archivos"));
    // The order is that of the queue and not of the list: the game's own `core.swf` comes first
    // and what lies under "equip/" last.
    EXPECT_THAT(downloads(), ElementsAre("core.swf", "v7/A.png", HasText("up.png"), "equip/hat.png"));
    // `core.swf` was stored as well, which makes the 4 files of the journal line, but it is not on
    // the list and so not in the launcher's index.
    EXPECT_THAT(indexed(), ElementsAre("../../../up.png", "a.png", "equip/hat.png"));
    EXPECT_THAT(QDir(rig.dataDirectory() + "/..").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                ElementsAre("data", "package"));

    playAgain();
    EXPECT_EQ(load("a.png"), content);
    // A hit too: the game's index names the file even though the launcher's does not.
    EXPECT_EQ(load("core.swf"), content);
    ASSERT_TRUE(waitForLine("0 archivos por bajar"));
    EXPECT_THAT(downloads(), ElementsAre());
}

/// The heap that is in use, in mebibytes.
double heldMb() {
#if defined(__SANITIZE_ADDRESS__) || QUENFIELD_HAS_ASAN
    // The sanitizer puts its own allocator in place of the C library's, whose figures would then
    // say nothing about this program's heap.
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / MEGA;
#else
    // `uordblks` counts what is in use in the arenas and `hblkhd` the blocks mapped on their own.
    // Large buffers, such as the text of a list, are often mapped, so both are needed.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / MEGA;
#endif
}

/// Entries keep no text of their own: the list costs about its text, at the bound on entries as at the
/// longest paths, and the resource base is not in every entry.
TEST(ResourceList, CostsAboutItsText) {
    // Two extremes: many short entries, where any overhead per entry shows, and few long ones,
    // whose paths alone come to 30.8 million bytes, close to the 32 MB that a list may have.
    for (const auto& [entries, pathBytes] : {std::pair(100'000, 40), std::pair(7'700, 4'000)}) {
        const QByteArray text = test::resourceListText(entries, pathBytes);
        const QByteArray sent = rt::zlibDeflate(text);
        // Taken after the text and its compressed form exist, so that only what the reader keeps,
        // and what setting the base adds, is counted.
        const double before = heldMb();
        auto lista = leerLista(sent);
        ASSERT_TRUE(lista);
        lista->ponerBase(lowerBase);
        const double cost = heldMb() - before;
        const double textMb = static_cast<double>(text.size()) / MEGA;
        RecordProperty(
            rt::format("{} x {} bytes", entries, pathBytes).toStdString(),
            qPrintable(rt::format("{} MB for {} MB of text", rt::toFixed(cost, 1), rt::toFixed(textMb, 1))));
        // A list kept as UTF-16 would take twice its text and fail. So would one that cost much
        // for each entry in the case of 100,000.
        EXPECT_LT(cost, 1.5 * textMb) << entries;
    }
}

/// The held list takes a new resource base in place, and the queue, which goes on with the addresses that it
/// was made with, shares the list rather than keeping a copy of its own: the list is held once either way.
TEST_F(ResourceCache, AReloadWithAnotherBaseKeepsTheListOnce) {
    preDownload(2);
    // Keys of some 12 MB.
    const QString folders = (QString(200, u'x') + '/').repeated(15);
    // 15 folders of 201 characters make 3015, and 2000 such entries some 6 million characters, at
    // two bytes each in a `QString`.
    QStringList lines;
    for (int i = 0; i < 2'000; ++i)
        lines << line(rt::format("{}/", i) + folders + 'p');
    list(lines);
    // An hour for each answer keeps the downloads from ending, so the queue is still full at both
    // reloads and whatever it holds is in the measure.
    rig.transport().serve("https://files.test", test::Answer{.body = content, .latency = 3'600'000});
    play();
    ASSERT_TRUE(waitForLine("cola hecha"));

    const auto growthOfAReloadTo = [&](const QString& resources) {
        const double before = heldMb();
        // The reload goes through three states, each awaited in turn: the old game gone, the new
        // one's classes there, and the game started. The settings can be given only once the class
        // exists, and they are given by hand because `configureGame` knows only the usual base.
        piece<Recarga>().recargarJuego("prueba");
        EXPECT_TRUE(rig.advanceUntil([this] { return !marcha().juegoArrancado; }));
        EXPECT_TRUE(rig.advanceUntil(
            [this] { return static_cast<bool>(gameClass("com.fennick.ui.ComponentSetting")); }));
        game().singleton<framework::LoaderSavingManager>().setup();
        settings().RESOURCE_PATH = resources;
        settings().md5Dic->insert(resources.toLower() + "core.swf", md5);
        EXPECT_TRUE(rig.advanceUntil([this] { return marcha().juegoArrancado; }));
        rig.advance(1000);
        return heldMb() - before;
    };
    // The growth with an unchanged base is the yardstick, since a reload has costs of its own.
    const double sameBase = growthOfAReloadTo(base);
    forgetJournal();
    const double otherBase = growthOfAReloadTo("https://other.test/Res/");
    EXPECT_TRUE(logged("versión puesta a 2000 archivos"));
    EXPECT_TRUE(settings().md5Dic->contains("https://other.test/res/0/" + folders + 'p'));
    RecordProperty("reload", qPrintable(rt::format("{} MB more held with the same base, {} MB with another",
                                                   rt::toFixed(sameBase, 1), rt::toFixed(otherBase, 1))));
    // A second copy of the keys would add about 12 MB, so a margin of half that tells one list
    // from two.
    EXPECT_LT(otherBase, sameBase + 6);
}

TEST_F(ResourceCache, AfterAKillInThePreDownloadTheIndexNamesOnlyWhatTheGameHolds) {
    preDownload(2);
    QStringList lines;
    for (int i = 0; i < 12; ++i)
        lines << line(rt::format("f{}.png", i));
    list(lines);
    // With a second for each answer the files come in slowly, so the kill falls in the middle of
    // the pre-download.
    rig.transport().serve("https://files.test", test::Answer{.body = content, .latency = 1000});
    play();
    // The tracking pass writes the index every 5 s, and the game's index is written every 25 files.
    ASSERT_TRUE(rig.advanceUntil([&] { return indexed().size() >= 2; }));
    kill();

    // Read from storage and not from a running game, as this is what the next start will find.
    const auto held =
        rig.service<rt::LocalObjects>().open("orvik/files")->data()->value("data").as<rt::Dictionary>();
    ASSERT_TRUE(held);
    const QStringList names = indexed();
    EXPECT_THAT(names, testing::Not(testing::IsEmpty()));
    // The rule is one way only: the game may hold a file that the launcher does not name, but a
    // name in the launcher's index without the file would later count as a false hit.
    for (const QString& rel : names)
        EXPECT_TRUE(held->contains(nombreSO(lowerBase + rel))) << rel.toStdString();

    kill();
    rig.transport().serve("https://files.test", content);
    play();
    int listedAndHeld = 0;
    // Each element is a whole line of the list, and its first field is the name. `core.swf` is not
    // listed, so it is left out of both counts.
    for (const QString& rel : lines)
        listedAndHeld += isCached(rel.section(u'\t', 0, 0)) ? 1 : 0;
    EXPECT_EQ(cache().cacheArchivos(), listedAndHeld);
}

TEST_F(ResourceCache, OnlyAWholeFileIsPreDownloaded) {
    preDownload(2);
    // Each of the first three breaks one condition: a status of 404 with a body of the right
    // length, a broken connection where the list gives "0" as the size, and ten bytes where 11 are
    // listed.
    list({line("missing.png"), line("cut.png", "0"), line("short.png", "11"), line("good.png")});
    rig.transport().serve("missing.png", test::Answer{.status = 404, .body = content});
    rig.transport().inject("cut.png", test::Fault::Cut);
    play();
    ASSERT_TRUE(waitForLine("TERMINADA"));
    EXPECT_EQ(count("no se pudo bajar"), 3);
    EXPECT_THAT(indexed(), ElementsAre("good.png"));
    // The rejected bytes must not have reached the game either, which would serve them as the
    // file.
    EXPECT_FALSE(isCached("short.png"));
}

TEST_F(ResourceCache, TheTicketsPreDownloadIsJournalledWithTheCapInForce) {
    // A missing cap, one that is no number and a negative one all give 300 MB, while a fraction
    // such as 512.5 is kept.
    const std::pair<QJsonObject, const char*> tickets[] = {
        {{{"modo", 1}}, "modo 1 (solo Wi-Fi), tope 300 MB"},
        {{{"modo", 2}, {"maxMB", "mucho"}}, "modo 2 (también con datos), tope 300 MB"},
        {{{"modo", 2}, {"maxMB", -1}}, "tope 300 MB"},
        {{{"modo", 2}, {"maxMB", 512.5}}, "tope 512.5 MB"},
    };
    for (const auto& [descarga, line] : tickets) {
        server.webService().settings().ticket["descarga"] = descarga;
        forgetJournal();
        loadGame();
        EXPECT_EQ(count("descarga completa: modo"), 1);
        EXPECT_TRUE(logged(line)) << line;
        kill();
    }
}

TEST_F(ResourceCache, ThePreDownloadStopsAfterTooManyFailures) {
    preDownload(2);
    QStringList wrongSizes;
    // Every file arrives with 10 bytes where 99 are listed, so each of them fails.
    for (int i = 0; i < 50; ++i)
        wrongSizes << line(rt::format("{}.png", i), "99");
    list(wrongSizes);
    play();
    ASSERT_TRUE(waitForLine("demasiados fallos (40)"));
    EXPECT_EQ(takeErrors("demasiados fallos"), 1);
    // Only the first five failures get a line each, while all of them count towards the limit of
    // 40.
    EXPECT_EQ(count("no se pudo bajar"), 5);
    // `core.swf` comes first and succeeds, and 40 failures make 41 done out of 51, the 50 listed
    // files and itself.
    EXPECT_EQ(piece<Descarga>().textoDescarga(), "parada 41/51 (1 bajados, 0 MB)");
}

TEST_F(ResourceCache, ThePreDownloadWaitsForWifiAndYieldsToAFullDisk) {
    preDownload(1);
    auto& interfaces = rig.device().system().interfaces;
    // Loopback and the mobile link are up and only `wlan0` is down, so the pause shows that having
    // some connection is not enough for mode 1.
    interfaces = {{"lo", true, 1}, {"RMNET0", true, 1}, {"wlan0", false, 0}};
    play();
    ASSERT_TRUE(waitForLine("en pausa (sin Wi-Fi (modo «solo Wi-Fi»))"));

    interfaces->back().active = true;
    ASSERT_TRUE(rig.advanceUntil([&] { return !downloads().isEmpty(); }));
    // The disk fills up while the first file is on its way. Its failed write ends the whole
    // pre-download instead of counting as one more failed file.
    storage().simulate(rt::PrivateFolder::Condition::Full);
    ASSERT_TRUE(waitForLine("TERMINADA (tope de espacio"));
    EXPECT_TRUE(logged("no se pudo guardar " + lowerBase + "core.swf"));
    EXPECT_FALSE(isCached("core.swf"));
}

TEST_F(ResourceCache, ThePreDownloadRestsInTheBackground) {
    preDownload(2);
    play();
    goToBackground();
    // Long enough for the pre-download to have begun had the app stayed in front, as it does so
    // well within a minute.
    rig.advance(60'000);
    EXPECT_TRUE(logged("descarga completa: en pausa (segundo plano)"));
    EXPECT_THAT(downloads(), ElementsAre());
    comeBack();
    ASSERT_TRUE(waitForLine("TERMINADA (todo guardado): 3 archivos"));
}

TEST_F(ResourceCache, AFileThatArrivesAfterSwitchingOffIsDropped) {
    preDownload(2);
    play();
    // Stops at the moment when the file has been asked for and not yet handled, so the answer
    // comes in after the cache is off.
    ASSERT_TRUE(rig.advanceUntil([&] { return downloads().contains("a.png"); }));
    cache().cambiarCache(Peticion::No);
    rig.advance(5000);
    EXPECT_FALSE(isCached("a.png"));
    EXPECT_EQ(cache().cacheArchivos(), 0);
}

TEST(CacheKey, IsTheGamesOwnForAnyAddress) {
    // The launcher finds the game's files by working out their names itself, so any difference
    // would make it miss or leave behind a file. These addresses vary the case, the port, the
    // query, the place and number of schemes, empty hosts and characters beyond ASCII.
    QStringList addresses{"HTTP://Host.example:8080/UI/A.png?x=1",
                          "ui/a.png",
                          "https://files.test/Res/a.png",
                          "http://a-b.test/x/y.png",
                          "no http:// here/x",
                          "xhttp://h/httP://g:1/z",
                          "http:///empty",
                          "http://h|o_st:9/é/ü.png",
                          "http://hóst/x",
                          "http://h/",
                          "?http://h/x"};
    // A fixed seed gives the same 2000 addresses in every run, so a failure can be repeated. The
    // remainder is taken directly because the results of the standard distributions differ between
    // libraries.
    std::mt19937 random(7);
    // Whole schemes are among the pieces, as single characters drawn at random would almost never
    // spell one.
    const QString pieces[] = {"http://", "HtTp://", "h", "_", "|", ".", ":", "/", "?", "é", "-", "9", "s"};
    for (int i = 0; i < 2000; ++i) {
        QString address;
        for (int piece = 0; piece < 8; ++piece)
            address += pieces[random() % std::size(pieces)];
        addresses << address;
    }
    for (const QString& address : addresses)
        EXPECT_EQ(nombreSO(address), framework::LoaderSavingManager::getPath(address))
            << address.toStdString();
}

TEST_F(ResourceCache, TheIndexReadsBackAsItWasWritten) {
    // Names that JSON has to escape or encode: quotes, a backslash, a control character and
    // letters beyond Latin-1.
    const QStringList rels{"a \"quoted\" \\ name.png", "ctl\x01.png", "ñandú/日本.png", "plain.png"};
    QStringList lines;
    for (const QString& rel : rels)
        lines << line(rel);
    list(lines);
    play();
    auto& index = piece<IndiceCache>();
    // Values that a careless writer would alter: a fraction of a byte, a negative time, a size too
    // large for a 64-bit integer, and an empty version.
    const IndiceCache::Ficha records[] = {
        {10, 1700000000, md5}, {0.5, -3, "x\"y\x01"}, {1e20, 0, md5}, {3, 1, ""}};
    for (int i = 0; i < std::ssize(rels); ++i)
        index.poner(rels[i], records[i]);
    // The index is written without files that the game's stored index does not name, so these must
    // be there before it is saved.
    heldByTheGame(rels);
    ASSERT_TRUE(index.guardarIndice());
    const auto written = indexed();
    EXPECT_EQ(written.size(), rels.size());

    playAgain();
    // The piece is fetched again, since the reference above belongs to the run that has ended.
    for (int i = 0; i < std::ssize(rels); ++i)
        EXPECT_EQ(piece<IndiceCache>().ficha(rels[i]), records[i]) << rels[i].toStdString();
}

// A write that the storage's own thread could not put in place shows at the next call, which is no write,
// and the call after it writes the index, although no record has changed since.
TEST_F(ResourceCache, AnIndexThatTheDiskRefusedIsWrittenAgain) {
    list({line("a.png")});
    play();
    auto& index = piece<IndiceCache>();
    index.poner("a.png", {10, 1700000000, md5});
    heldByTheGame({"a.png"});
    const QString path = storage().pathOf("cache/indice.json");
    // A folder with something in it now stands where the file should go, so the write cannot be
    // put in place.
    ASSERT_TRUE(QDir().mkpath(path + "/in/place"));
    // True means only that the write was accepted. Its failure comes later, on the other thread.
    EXPECT_TRUE(index.guardarIndice());
    ASSERT_TRUE(QDir(path).removeRecursively());

    // This call reports the earlier failure. The obstacle has gone by now, so the false result is
    // not about the present state of the disk.
    EXPECT_FALSE(index.guardarIndice());
    EXPECT_TRUE(logged("caché: no se pudo guardar indice.json"));
    EXPECT_TRUE(index.guardarIndice());
    EXPECT_THAT(indexed(), ElementsAre("a.png"));
}

// The game keeps a file that it has fetched in memory until it writes its cache, so a run killed before then
// must not find it in the launcher's index.
TEST_F(ResourceCache, TheIndexLeavesOutAFileThatTheGameHasNotWrittenYet) {
    play();
    // `load` is not used because it would also have the game write its files, the very step to be
    // left out here.
    game().singleton<framework::LoaderManagerII>().load(base + "a.png", 1, 8, {rig.observer(), [] {}});
    rig.advance(6000);
    EXPECT_TRUE(isCached("a.png"));
    // The launcher already counts the file in memory, while its index on disk does not name it
    // yet.
    EXPECT_EQ(cache().cacheArchivos(), 1);
    EXPECT_TRUE(logged("caché de recursos: 1 archivos"));
    EXPECT_THAT(indexed(), ElementsAre());

    game().singleton<framework::LoaderSavingManager>().saveFilesToLocal();
    rig.advance(6000);
    EXPECT_THAT(indexed(), ElementsAre("a.png"));
}

// Trimming writes a note of what it takes out, then the game's index, then removes the files, then writes
// the launcher's index.
TEST_F(ResourceCache, AKillBetweenAnyTwoWritesOfATrimHealsAtTheNextStart) {
    trimmable();
    bool healed = false;
    bool noted = false;
    // Each round lets one more write through before the disk stops taking them, so the kill moves
    // step by step across the whole trim.
    for (int writes = 0; writes < 10; ++writes) {
        SCOPED_TRACE(rt::format("killed after {} writes", writes));
        // Every round starts over from the same storage. The cut is set only after
        // `playNearlyFull`, so that the writes of the preparation are not counted.
        kill();
        forgetTheCache();
        playNearlyFull();
        storage().simulateCutAfter(writes);
        load("used.png");
        kill();

        forgetJournal();
        play();
        QStringList held;
        for (const QString& rel : trimmableFiles) {
            const bool hasBytes = !stored(nombreSO(lowerBase + rel)).toBytes().isEmpty();
            // After healing, bytes and index entry exist together or not at all.
            EXPECT_EQ(hasBytes, named(lowerBase + rel)) << rel.toStdString();
            if (isCached(rel))
                held << rel;
            if (piece<IndiceCache>().ficha(rel)) {
                EXPECT_TRUE(isCached(rel))
                    << "The index counts a file that the game lost: " << rel.toStdString();
            }
        }
        // Gathered over all rounds, since each message belongs to a kill in one particular gap.
        // The checks after the loop would fail if the rounds no longer reached those gaps.
        healed = healed || logged("que el juego ya no guarda: se olvidan");
        noted = noted || logged("no acabó de quitar archivos: 2 se borran");
        EXPECT_FALSE(storage().exists("cache/quitados.json"));
        // A file that the game fetches again is no hit.
        load("old.png");
        load("mid.png");
        // Each `contains` adds 0 or 1, so the number of hits must equal the number of these two
        // files that outlasted the kill.
        EXPECT_EQ(cache().cacheAciertos(), held.contains("old.png") + held.contains("mid.png"));
    }
    EXPECT_TRUE(healed) << "No kill fell between the two indexes.";
    EXPECT_TRUE(noted) << "No kill fell between the game's index and the removals.";
}

// The storage puts an index in place on a thread of its own, so a kill can come while the trim's index still
// waits for the disk, and the files must then still be there for the index that names them.
TEST_F(ResourceCache, AKillWhileATrimsIndexWaitsForTheDiskLeavesNoFalseHit) {
    trimmable();
    playNearlyFull();
    // From here on the trim's writes are queued but not carried out, while the launcher goes on as
    // if they had been.
    storage().writer().hold(true);
    load("used.png");
    ASSERT_TRUE(logged("quitados 2"));
    EXPECT_FALSE(isCached("old.png"));
    EXPECT_TRUE(stored(nombreSO(lowerBase + "old.png")).isNull()) << "Reads must find it gone at once.";
    const QString disk = rig.dataDirectory() + ".disk";
    std::filesystem::remove_all(disk.toStdString());
    // The copy is what a kill at this moment would leave. The writer is then let go and the app
    // ended as usual, and the copy takes the place of the directory, so the next start sees the
    // trim as not having reached the disk.
    std::filesystem::copy(rig.dataDirectory().toStdString(), disk.toStdString(),
                          std::filesystem::copy_options::recursive);
    storage().writer().hold(false);
    kill();
    std::filesystem::remove_all(rig.dataDirectory().toStdString());
    std::filesystem::rename(disk.toStdString(), rig.dataDirectory().toStdString());

    forgetJournal();
    play();
    rig.transport().forgetRequests();
    load("old.png");
    load("mid.png");
    const int fetched = static_cast<int>(downloads().size());
    // Two loads end either as hits or as requests, so the sum shows that neither was counted twice
    // or lost. The next check asks for both to be hits, as the old index and the old files are
    // still there.
    EXPECT_EQ(cache().cacheAciertos() + fetched, 2) << "Hits: " << cache().cacheAciertos();
    EXPECT_EQ(fetched, 0) << "The files went before the index that forgets them was in place.";
}

// The storage's writer may carry out removals queued one after another in any order, so a kill among them
// could take the note before a file that it names, which neither index would then name.
TEST_F(ResourceCache, TheNoteOfAWipeLeavesTheDiskOnlyAfterEveryFileThatItNames) {
    QStringList rels;
    QStringList lines;
    QJsonObject records;
    for (int i = 0; i < 30; ++i) {
        rels << rt::format("f{}.png", i);
        lines << line(rels.last());
        records.insert(rels.last(), QJsonArray{10, i, md5});
    }
    list(lines);
    writePrivateFile("cache/indice.json", QJsonDocument(records).toJson());
    heldByTheGame(rels);
    play();
    // The writer is held so that every step of the wipe is queued before any is carried out, which
    // leaves it free to choose their order. Recording gives the order that it chose.
    storage().writer().hold(true);
    storage().writer().record(true);
    cache().cambiarCache(Peticion::Borrar);
    ASSERT_TRUE(logged("caché de recursos borrada (desde el panel): 30 archivos"));
    storage().writer().hold(false);
    storage().writer().settleAll();
    const QStringList steps = storage().writer().takeSteps();
    // -1 stands for not seen. The assertion after the loop needs at least one removal, as the
    // comparison would otherwise hold for a wipe that removed nothing.
    qsizetype lastRemoval = -1;
    qsizetype lastOfTheNote = -1;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        if (steps[i].contains("quitados.json"))
            lastOfTheNote = i;
        else if (steps[i].startsWith("remove "))
            lastRemoval = i;
    }
    ASSERT_GE(lastRemoval, 0) << steps.join(u'\n').toStdString();
    EXPECT_GT(lastOfTheNote, lastRemoval) << steps.join(u'\n').toStdString();
    for (const QString& rel : rels)
        EXPECT_TRUE(stored(nombreSO(lowerBase + rel)).isNull()) << rel.toStdString();
    playAgain();
    EXPECT_FALSE(storage().exists("cache/quitados.json"));
}

// Every round of a wipe writes the whole of the game's index, so rounds of a few files each would make a wipe
// of a full cache take the square of its size.
TEST_F(ResourceCache, AWipeOfThousandsOfFilesWritesTheGamesIndexOnce) {
    QJsonObject records;
    rt::Dictionary::Entries files;
    // Built directly instead of through `heldByTheGame`, so that each object can be flushed with
    // batched durability.
    for (int i = 0; i < 6'000; ++i) {
        const QString rel = rt::format("ui/panel{}/imagen_{}.png", i % 97, i);
        records.insert(rel, QJsonArray{10, i, md5});
        files.insert(nombreSO(lowerBase + rel), md5);
        const auto object = rig.service<rt::LocalObjects>().open(nombreSO(lowerBase + rel));
        object->setDurability(rt::Durability::Batched);
        object->data()->insert("data", content);
        object->flush();
    }
    const auto index = rig.service<rt::LocalObjects>().open("orvik/files");
    index->data()->insert("data", rt::Dictionary::create(files));
    index->flush();
    writePrivateFile("cache/indice.json", QJsonDocument(records).toJson());
    // An empty list is still a list: it says that none of the 6000 files belongs any longer, so
    // the start removes them all.
    list({});
    // The writes of the preparation have to be finished before recording begins, or they would be
    // among the steps counted below.
    storage().writer().settleAll();
    storage().writer().record(true);
    play();
    ASSERT_TRUE(logged("6000 quitados (ya no están en la lista)"));
    storage().writer().settleAll();
    const QStringList steps = storage().writer().takeSteps();
    // An index is put in place by a rename, and the launcher's own lies under another folder, so
    // one rename under `objects/` is one write of the game's index.
    EXPECT_EQ(steps.filter(QRegularExpression("^rename objects/")).size(), 1)
        << steps.join(u'\n').toStdString();
    EXPECT_EQ(gameIndex()->size(), 0);
}

TEST_F(ResourceCache, AnEarlierRunsNoteOfRemovedFilesSettlesEachAsTheIndexesExpect) {
    const auto key = [](const QString& rel) { return nombreSO(lowerBase + rel); };
    // a.png was taken out of the game's index and kept its bytes; b.png lost its bytes while the index went
    // on naming it, on a disk too full for the index; c.png was named with its bytes when the run ended. The
    // game's index and an object of another base are no cached files, whatever a damaged note says.
    const QString elsewhere = nombreSO("https://files.test/other/a.png");
    writePrivateFile("cache/quitados.json",
                     QJsonDocument(QJsonArray::fromStringList(
                                       {key("a.png"), key("b.png"), key("c.png"), "orvik/files", elsewhere}))
                         .toJson());
    heldByTheGame({"b.png", "c.png"});
    storeObject(key("a.png"), content);
    storeObject(elsewhere, content);
    // Taken out after `heldByTheGame` has stored it, which leaves the index naming a file without
    // bytes.
    rig.service<rt::LocalObjects>().remove(key("b.png"));
    const auto record = QJsonArray{10, 1, md5};
    writePrivateFile("cache/indice.json", QJsonDocument({{"b.png", record}, {"c.png", record}}).toJson());
    list({line("a.png"), line("b.png"), line("c.png")});
    play();
    // Of the five names in the note only two need anything done: `a.png` loses its bytes and
    // `b.png` its place in the game's index. The note decides nothing by itself, as each name is
    // first held against the index and the bytes.
    EXPECT_TRUE(logged("no acabó de quitar archivos: 1 se borran, 1 sin datos salen del índice del juego"));
    EXPECT_TRUE(stored(key("a.png")).isNull());
    EXPECT_FALSE(named(lowerBase + "b.png"));
    EXPECT_EQ(stored(key("c.png")).toBytes(), content);
    EXPECT_TRUE(named(lowerBase + "c.png"));
    EXPECT_EQ(stored(elsewhere).toBytes(), content);
    EXPECT_THAT(indexed(), ElementsAre("c.png"));
    EXPECT_FALSE(storage().exists("cache/quitados.json"));

    // Broken JSON, an element that is no text, an empty name, one entry over 60,000 and a file of
    // 5 MB. Each makes the whole note void, and it is thrown away without removing a file.
    const QByteArray damaged[] = {
        "[", R"([1])", R"([""])",
        QJsonDocument(QJsonArray::fromStringList(QStringList(60'001, "x"))).toJson(),
        QByteArray(5 << 20, ' ')};
    for (const QByteArray& note : damaged) {
        writePrivateFile("cache/quitados.json", note);
        forgetJournal();
        playAgain();
        EXPECT_TRUE(logged("quitados.json está dañado")) << note.left(20).toStdString();
        EXPECT_FALSE(storage().exists("cache/quitados.json"));
        EXPECT_EQ(stored(key("c.png")).toBytes(), content);
    }
}

TEST_F(ResourceCache, AKillAfterAnyWriteOfThePreDownloadLeavesNoFileThatNeitherIndexNames) {
    preDownload(2);
    QStringList rels;
    QStringList lines;
    for (int i = 0; i < 12; ++i) {
        rels << rt::format("f{}.png", i);
        lines << line(rels.back());
    }
    list(lines);
    QStringList addresses{lowerBase + "core.swf"};
    for (const QString& rel : rels)
        addresses << lowerBase + rel;

    int adopted = 0;
    int removed = 0;
    // As in the trim, each round allows one more write. The cut is set once the queue is ready, so
    // the count begins with the pre-download's own writes.
    for (int writes = 0; writes < 24; ++writes) {
        SCOPED_TRACE(rt::format("killed after {} writes", writes));
        kill();
        forgetTheCache();
        // What else the game keeps there: a copy of its own that its index has yet to name, and its options.
        storeObject(nombreSO(lowerBase + "own.png"), content);
        storeObject("ajustes", QString("sí"));
        play();
        ASSERT_TRUE(waitForLine("archivos por bajar"));
        storage().simulateCutAfter(writes);
        rig.advance(30'000);
        kill();

        for (const QString& address : addresses) {
            const bool hasBytes = !stored(nombreSO(address)).toBytes().isEmpty();
            // Counted before the next start, while the leftovers of the kill are still there:
            // bytes in storage that the game's index does not name.
            removed += hasBytes && !named(address);
        }
        forgetJournal();
        play();
        for (const QString& address : addresses) {
            if (!stored(nombreSO(address)).toBytes().isEmpty()) {
                // The next start has to have dealt with each leftover, either by removing its
                // bytes or because an index names them.
                EXPECT_TRUE(named(address)) << "Neither index names " << address.toStdString();
            }
        }
        for (const QString& rel : rels) {
            // The journal line tells that this start adopted files, which happens when the game's
            // index was written and the launcher's was not.
            adopted += named(lowerBase + rel) && logged("pasan al índice de la caché");
            if (named(lowerBase + rel)) {
                EXPECT_TRUE(piece<IndiceCache>().ficha(rel))
                    << "Not in the launcher's index: " << rel.toStdString();
            }
        }
        // The game's copy is not in the note either, so lacking an index entry is not reason
        // enough to remove an object.
        EXPECT_EQ(stored(nombreSO(lowerBase + "own.png")).toBytes(), content);
        EXPECT_EQ(stored("ajustes"), QString("sí"));
    }
    EXPECT_GT(removed, 0) << "No kill left a file that neither index named.";
    EXPECT_GT(adopted, 0) << "No kill fell between the two writes.";
}

TEST_F(ResourceCache, AnEarlierRunsNoteOfStoredFilesTouchesNothingElse) {
    // An entry of this note holds the address, the version and the listed name, which is empty for
    // a file that is not on the launcher's list, such as `core.swf`.
    const auto entry = [](const QString& address, const QString& rel = {}) {
        return QJsonArray{address, md5, rel};
    };
    const QString elsewhere = "https://other.test/Res/c.png";
    // Named as a file under the base would be, but holding what the game keeps, not a file's bytes.
    const QString gamesOwn = nombreSO(lowerBase + "ajustes");
    // What becomes of the six: `a.png` and `core.swf` have bytes that the game's index does not
    // name and are removed, while `b.png` is named and adopted. The one under another base, the
    // object that holds text, and the entry whose address and name disagree are all left alone.
    writePrivateFile(
        "cache/pendientes.json",
        QJsonDocument(QJsonArray{entry(lowerBase + "a.png", "a.png"), entry(lowerBase + "b.png", "b.png"),
                                 entry(lowerBase + "core.swf"), entry(elsewhere, "c.png"),
                                 entry(lowerBase + "ajustes"), entry(lowerBase + "b.png", "d.png")})
            .toJson());
    storeObject(gamesOwn, QString("sí"));
    heldByTheGame({"b.png"});
    storeObject(nombreSO(lowerBase + "a.png"), content);
    storeObject(nombreSO(lowerBase + "core.swf"), content);
    storeObject(nombreSO(elsewhere), content);
    play();
    EXPECT_TRUE(
        logged("una vez anterior dejó archivos sin índice: 1 pasan al índice de la caché, 2 se borran"));
    EXPECT_THAT(indexed(), ElementsAre("b.png"));
    EXPECT_FALSE(piece<IndiceCache>().ficha("d.png")) << "Taken for another file's.";
    const auto adopted = piece<IndiceCache>().ficha("b.png");
    ASSERT_TRUE(adopted);
    // The note has no size, so it comes from the stored bytes.
    EXPECT_EQ(adopted->bytes, content.size());
    EXPECT_TRUE(stored(nombreSO(lowerBase + "a.png")).isNull());
    EXPECT_TRUE(stored(nombreSO(lowerBase + "core.swf")).isNull());
    EXPECT_EQ(stored(nombreSO(elsewhere)).toBytes(), content);
    EXPECT_EQ(stored(gamesOwn), QString("sí"));
    EXPECT_EQ(privateFile("cache/pendientes.json"), "");

    // What the app never writes is left as it is, and the note goes.
    const QByteArray damaged[] = {"[[", R"([["a", "b"]])",
                                  QJsonDocument(QJsonArray::fromStringList(QStringList(101, "x"))).toJson(),
                                  QByteArray(5 << 20, ' ')};
    // Bad JSON, an entry with two fields instead of three, 101 entries and 5 MB of blanks are all
    // refused as a whole.
    for (const QByteArray& note : damaged) {
        writePrivateFile("cache/pendientes.json", note);
        forgetJournal();
        playAgain();
        EXPECT_TRUE(logged("pendientes.json está dañado"));
        EXPECT_EQ(privateFile("cache/pendientes.json"), "");
        EXPECT_EQ(stored(nombreSO(elsewhere)).toBytes(), content);
    }
}

} // namespace
TEST_F(ResourceCache, TheNoteOfStoredFilesStaysUntilTheIndexesThatNameThemAreOnTheDisk) {
    const QString note = "cache/pendientes.json";
    const auto onDisk = [&] { return rt::readFile(storage().pathOf(note)); };
    // Settled at the start: an earlier run stored a.png, and the game's index holds it.
    // Appended, since clang takes an array braced around one array for a copy of it.
    QJsonArray earlier;
    earlier.append(QJsonArray{lowerBase + "a.png", md5, "a.png"});
    writePrivateFile(note, QJsonDocument(earlier).toJson());
    heldByTheGame({"a.png"});
    preDownload(2);
    list({line("a.png"), line("b.png")});
    // Held before the start, so that all the writes by which it settles the note stay queued.
    storage().writer().hold(true);
    play();
    ASSERT_TRUE(logged("1 pasan al índice de la caché"));
    ASSERT_TRUE(logged("versión puesta"));
    ASSERT_FALSE(logged("archivos por bajar"));
    EXPECT_TRUE(onDisk()) << "The launcher's index that adopts it is not in place yet.";
    // Storage answers as if the queued removal had been done, while `onDisk` reads the file
    // itself. The two must differ here, since a kill now would lose the launcher's index but still
    // find the note.
    EXPECT_FALSE(storage().exists(note));
    storage().writer().hold(false);
    EXPECT_FALSE(onDisk());
    EXPECT_THAT(indexed(), ElementsAre("a.png"));

    // Written by the pre-download, the note names what it stored until both indexes that name it are in
    // place, although it is written again after them, and goes only behind them.
    QStringList lines{line("a.png")};
    for (int i = 0; i < 30; ++i)
        lines << line(rt::format("f{}.png", i));
    list(lines);
    restart();
    // The whole pre-download runs with the disk held, so the note is all that could tell the next
    // start of these files.
    storage().writer().hold(true);
    play();
    // The 30 new files and `core.swf`. `a.png` is held already and not fetched again.
    ASSERT_TRUE(waitForLine("TERMINADA (todo guardado): 31 archivos"));
    ASSERT_TRUE(onDisk());
    const QJsonArray entries = QJsonDocument::fromJson(*onDisk()).array();
    QStringList inTheNote;
    // The third field is the listed name. It is empty for `core.swf`, which is why only the 30 are
    // looked for.
    for (const QJsonValue& entry : entries)
        inTheNote << entry.toArray().at(2).toString();
    for (int i = 0; i < 30; ++i)
        EXPECT_TRUE(inTheNote.contains(rt::format("f{}.png", i))) << i;
    storage().writer().hold(false);
    EXPECT_FALSE(onDisk());
    // Again 31, but of other files: `a.png` and the 30 new ones, as the launcher's index leaves
    // out `core.swf`.
    EXPECT_EQ(indexed().size(), 31);
    EXPECT_TRUE(named(lowerBase + "f29.png"));
}

// An index write that fails on the storage's own thread, with nobody to tell then, leaves what it was to name
// in the note, which the next start adopts into both indexes.
TEST_F(ResourceCache, TheNoteOfStoredFilesOutlastsAnIndexWriteThatFailed) {
    const QString note = "cache/pendientes.json";
    QStringList lines;
    for (int i = 0; i < 30; ++i)
        lines << line(rt::format("f{}.png", i));
    list(lines);
    preDownload(2);
    const QString index = storage().pathOf("cache/indice.json");
    // A folder in the place of the launcher's index makes each attempt to write it fail, while the
    // game's index is written as usual.
    ASSERT_TRUE(QDir().mkpath(index + "/in/place"));
    play();
    // The pre-download still ends as complete, since the files themselves were stored.
    ASSERT_TRUE(waitForLine("TERMINADA (todo guardado): 31 archivos"));
    const auto onDisk = rt::readFile(storage().pathOf(note));
    ASSERT_TRUE(onDisk);
    QStringList inTheNote;
    for (const QJsonValue& entry : QJsonDocument::fromJson(*onDisk).array())
        inTheNote << entry.toArray().at(2).toString();
    for (int i = 0; i < 30; ++i)
        EXPECT_TRUE(inTheNote.contains(rt::format("f{}.png", i))) << i;

    ASSERT_TRUE(QDir(index).removeRecursively());
    restart();
    play();
    // The game's index names these files already, so they are adopted and not fetched again.
    // `core.swf` has no listed name and is not among the 30.
    EXPECT_TRUE(logged("30 pasan al índice de la caché"));
    EXPECT_EQ(indexed().size(), 30);
}

} // namespace launcher
