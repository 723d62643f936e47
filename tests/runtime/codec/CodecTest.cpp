/*
 * Packs, encrypts and parses small inputs, then checks both the round trip and the refusal of
 * damaged or oversized ones. Refusal means a thrown Error rather than a partial result. The XML
 * tests are about identity and lifetime: elements outlive the root they came from, and a watch
 * follows an element through whichever view changes it.
 */
#include "runtime/codec/Compression.h"
#include "runtime/codec/RsaKey.h"
#include "runtime/codec/Xml.h"
#include "runtime/codec/Zip.h"
#include "standin/server/game/LoginCipher.h"
#include "tests/support/Testing.h"

namespace {

using namespace rt;

// Gives the piecewise inflater the signature of zlibInflate, so that it can stand in the same
// table of pairs and meet the same checks.
QByteArray zlibInflateJoined(QByteArrayView stream, qsizetype limit) {
    QByteArray joined;
    zlibInflateInPieces(stream, limit, [&](QByteArrayView piece) { joined += piece; });
    return joined;
}

TEST(Codec, DecodersAreBoundedAndRefuseDamage) {
    // These 100,000 bytes repeat so much that they pack small, which keeps the loop over all
    // prefixes short.
    const QByteArray plain = QByteArray("0123456789").repeated(10'000);
    for (const auto& [pack, unpack] :
         {std::pair(&zlibDeflate, &zlibInflate), std::pair(&zlibDeflate, &zlibInflateJoined),
          std::pair(&lzmaCompress, &lzmaDecompress)}) {
        QByteArray packed = pack(plain);
        // Bytes after the end of the stream are ignored, and a limit equal to the unpacked size is
        // still enough.
        EXPECT_EQ(unpack(packed + "rest", plain.size()), plain);
        EXPECT_EQ(unpack(pack({}), 0), "");
        EXPECT_THROW(unpack(packed, plain.size() - 1), Error);
        // Tries each proper prefix, the empty one included: a cut stream must throw instead of
        // returning what was unpacked so far.
        for (qsizetype size = 0; size < packed.size(); ++size)
            EXPECT_THROW(unpack(packed.first(size), MAX_INFLATED_SIZE), Error);
        ++packed[packed.size() / 2];
        EXPECT_THROW(unpack(packed, MAX_INFLATED_SIZE), Error);
    }
}

TEST(Codec, ArchivesKeepTheirOrderAndRefuseDamage) {
    // The contents add up to 1000 + 0 + 4 + 0 = 1004 bytes, so the limit of 1004 passes and 1003
    // throws: it bounds the sum, not a single entry.
    std::vector<ZipEntry> entries{
        {"z.xml", QByteArray(1000, 'z')}, {"empty", ""}, {"ui/ñ.xml", "q7#k"}, {"ui/", ""}};
    QByteArray archive = writeZip(entries);
    // The folder entry "ui/" is written but not read back, so it is dropped before the comparison.
    entries.pop_back();
    EXPECT_TRUE(readZip(archive, 1004) == entries);
    EXPECT_THROW(readZip(archive, 1003), Error);
    EXPECT_THROW(readZip(archive.chopped(5)), Error);
    EXPECT_THROW(readZip({}), Error);
    // The name takes six bytes, as ñ is two in UTF-8, so offset 7 changes the second byte after
    // it.
    ++archive[archive.indexOf("ñ.xml") + 7];
    EXPECT_THROW(readZip(archive), Error);
}

TEST(Codec, RsaCutsALongTextIntoBlocks) {
    const standin::LoginCipher server;
    // A leading zero byte, as signed big-endian encodings put before a modulus, must still give a
    // key that matches the server's.
    const auto key = RsaKey::create('\0' + server.modulus(), server.exponent());
    for (const int extra : {0, 1}) {
        // PKCS #1 v1.5 padding takes at least 11 bytes of a block. The first text just fills one
        // block; one byte more needs a second.
        const QByteArray plain(key->blockSize() - 11 + extra, 'p');
        const QByteArray cipher = key->encrypt(plain);
        EXPECT_EQ(cipher.size(), key->blockSize() * (1 + extra));
        EXPECT_EQ(server.decrypt(cipher), plain);
    }
    EXPECT_THROW(RsaKey::create({}, server.exponent()), Error);
    EXPECT_THROW(RsaKey::create("\x07", "\x03"), Error);
    EXPECT_THROW(RsaKey::create(server.modulus(), "\x01"), Error);
}

TEST(Codec, XmlElementsOutliveTheirRootAndKeepAttributeOrder) {
    // The root is a temporary that is gone after this statement, so the elements must keep alive
    // what they need.
    const auto items = Xml::parse("<r><a><i z='1' b='ñ&amp;'/></a><i> t </i></r>")->descendants("i");
    ASSERT_EQ(items.size(), 2U);
    // A new attribute goes to the end, while a changed one keeps its place: z, b, a.
    items[0]->setAttribute("a", "<");
    items[0]->setAttribute("z", "2");
    EXPECT_EQ(items[0]->toString(), R"(<i z="2" b="ñ&amp;" a="&lt;"/>)");

    const auto root = Xml::parse("<r><s n='1'><i/><s n='2'><i/></s></s><x><s n='3'/><i/></x><i/></r>");
    const auto names = [](const std::vector<Ref<Xml>>& elements) {
        QStringList found;
        for (const Ref<Xml>& element : elements)
            found << element->name() + element->attribute("n");
        return found;
    };
    // An element with the barrier's name is itself found, but nothing below it is: s2 lies in s1
    // and is left out.
    EXPECT_EQ(names(root->descendantsOutside("s", "s")), QStringList({"s1", "s3"}));
    EXPECT_EQ(names(root->descendantsOutside("i", "s")), QStringList({"i", "i"}));
    EXPECT_EQ(names(root->descendantsOutside("i", "x")), QStringList({"i", "i", "i"}));

    EXPECT_TRUE(Xml::parse(" ")->descendants().empty());
    for (const char* malformed : {"<r><a></r>", "<r a='1", "just words"})
        EXPECT_THROW(Xml::parse(malformed), Error) << malformed;
}

TEST(Codec, AWatchHearsOfItsElementsThroughAnyViewAndOfNoOthers) {
    const auto root = Xml::parse("<r><a/><b/><c/></r>");
    const auto a = root->child("a");
    auto watch = std::make_unique<XmlWatch>();
    XmlWatch second;
    watch->watch(*a, 1);
    watch->watch(*root->child("b"), 2);
    second.watch(*root->child("b"), 7);

    // None of these is watched: a sibling, an element of the same name in another document, and
    // the parent of the watched ones.
    root->child("c")->setAttribute("x", "1");
    Xml::parse("<a/>")->setAttribute("x", "1");
    root->setAttribute("x", "1");
    EXPECT_TRUE(watch->takeChanged().isEmpty());

    // Each view of an element is a new one: the watch knows the element, not the view.
    root->child("b")->appendAttribute("x", "1");
    root->descendants("b")[0]->setAttribute("x", "2");
    // Removing an attribute that is not there counts as a change too, which is why 1 is reported.
    a->removeAttribute("none");
    // b was changed twice but is reported once. Taking empties this watch's set and leaves that of
    // the second watch alone.
    EXPECT_EQ(watch->takeChanged(), QSet<std::size_t>({1, 2}));
    EXPECT_EQ(second.takeChanged(), QSet<std::size_t>({7}));
    EXPECT_TRUE(watch->takeChanged().isEmpty());

    // A watch that is gone is no longer told, and the elements can still be changed.
    watch.reset();
    root->child("b")->setAttribute("x", "3");
    a->setAttribute("x", "3");
    EXPECT_EQ(second.takeChanged(), QSet<std::size_t>({7}));
}

} // namespace
