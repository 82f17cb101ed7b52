/*
 * Checks that named sets of fields survive from one launch to the next by way of a file in the
 * storage folder. A launch is imitated by relaunch, which forgets the open objects so that the
 * next open has to read the file. Changes live in memory until flush writes them. The remaining
 * tests cover damaged fields, unreadable files and failed writes, none of which may cost the
 * player what was saved before.
 */
#include <gmock/gmock.h>

#include "platform/base/Log.h"
#include "platform/base/PerRun.h"
#include "platform/base/TempDir.h"
#include "platform/storage/PersistentObject.h"
#include "platform/storage/Storage.h"
#include "support/FullDisk.h"
#include "support/TestFiles.h"

namespace qb {
namespace {

struct PersistentObjectTest : testing::Test {
    PersistentObject& relaunch() {
        // Clearing the store ends the run, so take references from before this call as gone and
        // use the one returned.
        perRunStore.clear();
        return PersistentObject::open("Scores");
    }

    TempDir dir;
    Storage files{dir.path()};
    PerRunStore perRunStore;
    LogCapture log;
};

TEST_F(PersistentObjectTest, FlushedFieldsComeBackExactly) {
    // Holds what XML would alter or refuse: spaces at the ends, quotes, markup, line breaks and a
    // control character. The space after \x01 also ends the hex escape.
    const std::string name = " Zoë <\"&'>\t\r\n\x01 ";
    PersistentObject& object = relaunch();
    // The sum is not exactly 0.3, so it comes back equal only if it is written with enough digits.
    object.set("volume", 0.1 + 0.2);
    object.set("score", 0);
    object.set("name", name);
    object.set("nobody", "");
    EXPECT_TRUE(object.flush());
    // Set after the flush, so the next launch must not know it.
    object.set("unflushed", 1);
    EXPECT_EQ(&PersistentObject::open("Scores"), &object);
    EXPECT_FALSE(PersistentObject::open("Other").getNumber("score"));

    const PersistentObject& again = relaunch();
    EXPECT_EQ(again.getNumber("volume"), 0.1 + 0.2);
    // Zero here and the empty text below are real values and must not be taken for missing fields.
    EXPECT_EQ(again.getInt("score"), 0);
    EXPECT_EQ(again.getText("name"), name);
    EXPECT_EQ(again.getText("nobody"), "");
    EXPECT_FALSE(again.getNumber("unflushed"));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(PersistentObjectTest, OddFieldsCountAsMissingAndSpareTheRest) {
    putFile(dir.path() / "Scores.save", R"(<Fields>
        <Text name="text" value="1"/> <Number name="word" value="1x"/> <List name="list" value="1"/>
        <Number name="nan" value="nan"/> <Number name="inf" value="inf"/>
        <Number name="huge" value="1e30"/> <Number name="good" value="-7.9"/></Fields>)");
    const PersistentObject& object = relaunch();
    for (const char* field : {"text", "word", "list", "nan", "inf"}) {
        EXPECT_FALSE(object.getNumber(field)) << field;
    }
    // A valid number, but too large for an int, so only getInt treats it as missing.
    EXPECT_FALSE(object.getInt("huge"));
    EXPECT_FALSE(object.getText("good"));
    // The fraction is cut off towards zero; rounding down would give -8.
    EXPECT_EQ(object.getInt("good"), -7);
}

TEST_F(PersistentObjectTest, AnUnreadableFileOpensEmptyAndIsKept) {
    std::size_t count = 0;
    // An unclosed root, an empty file and a root of another name. The first does contain a
    // readable score, which must not be used.
    for (const char* broken : {R"(<Fields><Number name="score" value="5"/>)", "", "<Other/>"}) {
        putFile(dir.path() / "Scores.save", broken);
        PersistentObject& object = relaunch();
        EXPECT_FALSE(object.getNumber("score"));
        object.set("score", 1);
        // Flushing writes a new Scores.save, which is why the broken one has to be moved out of
        // the way first.
        EXPECT_TRUE(object.flush());

        // Counts up before the name below is built, so the first kept file ends in 1. Each round
        // adds one error and one kept file.
        EXPECT_EQ(log.errors.size(), ++count);
        const std::string keptAs = "Scores.save.unreadable-" + std::to_string(count);
        EXPECT_TRUE(files.exists(keptAs));
        EXPECT_EQ(contentOf(dir.path() / keptAs), broken);
    }
}

TEST_F(PersistentObjectTest, AFailedFlushIsLoggedAndCanBeRepeated) {
    PersistentObject& object = relaunch();
    object.set("score", 1);
    object.flush();
    const std::string old = contentOf(dir.path() / "Scores.save");

    object.set("score", 2);
    // The comma keeps the temporary FullDisk alive until flush has returned; it is gone before the
    // next statement.
    EXPECT_FALSE((FullDisk(), object.flush()));
    EXPECT_EQ(log.errors.size(), 1U);
    EXPECT_EQ(contentOf(dir.path() / "Scores.save"), old);

    // Nothing was set in between, so the failed flush must have left the change waiting to be
    // written.
    EXPECT_TRUE(object.flush());
    EXPECT_EQ(relaunch().getInt("score"), 2);
}

}  // namespace
}  // namespace qb
