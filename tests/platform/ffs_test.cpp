/*
 * Tests the reader of FFS container files against containers built in memory by
 * tools::BuildContainer. Each test writes its bytes to DATA.FIL in the test's game folder, opens
 * it with FfsOpen, then opens, reads, seeks and closes members through handles that share the
 * container's one file. Damage is made either by cutting the raw bytes or by EditDirectory, which
 * has to undo and redo the scrambling so that only the intended fault remains. A container must
 * have its members closed before FfsClose accepts it.
 */
#include <cstring>
#include <filesystem>
#include <functional>

#include "platform/ffs.h"
#include "tests/support/game_folder.h"
#include "tools/ffs_writer.h"

namespace {

using tools::Bytes;

Bytes Data(const std::string& s) { return tools::FromText(s); }

// Unscrambles a container's count and directory, lets `edit` change them, and scrambles them back.
void EditDirectory(Bytes& file, const std::function<void(uint32_t& count, Bytes& dir)>& edit) {
  // The file starts with a 4-byte count, XORed with kFfsCountKey, followed by the scrambled
  // directory and then the members' data.
  uint32_t count;
  std::memcpy(&count, file.data(), 4);
  count ^= kFfsCountKey;
  // The directory has one entry more than the count. The extra one stands for no member; its
  // offset marks where the last member's data end.
  size_t dirBytes = (count + 1) * kFfsEntrySize;
  Bytes dir(file.begin() + 4, file.begin() + 4 + static_cast<long>(dirBytes));
  // The scrambling depends on a byte's position, counted from the start of the directory and not
  // of the file.
  for (uint32_t i = 0; i < dir.size(); ++i) dir[i] = FfsUnscrambleByte(dir[i], i);
  // A separate copy lets a test store a false count while the directory is still written back at
  // its real size.
  uint32_t newCount = count;
  edit(newCount, dir);
  for (uint32_t i = 0; i < dir.size(); ++i) dir[i] = FfsScrambleByte(dir[i], i);
  uint32_t stored = newCount ^ kFfsCountKey;
  std::memcpy(file.data(), &stored, 4);
  std::copy(dir.begin(), dir.end(), file.begin() + 4);
}

// An entry holds its offset right after the name field. The directory passed in must be
// unscrambled; an entry equal to the count reaches the closing one.
void SetOffset(Bytes& dir, int entry, uint32_t offset) {
  std::memcpy(&dir[entry * kFfsEntrySize + kFfsNameSize], &offset, 4);
}

class FfsTest : public testsupport::GameFolderTest {
 protected:
  // The members are given out of order on purpose: they are stored as Alpha.Bin, SYSTEM.INI,
  // zeta.txt, and the tests that address directory entries by number count on that order.
  Bytes Sample() {
    return tools::BuildContainer({{"SYSTEM.INI", Data("[FLAGS]\r\n")},
                                  {"zeta.txt", Data("0123456789")},
                                  {"Alpha.Bin", Data("AB")}});
  }
  FFS* Open(const Bytes& file, int access = kFfsStreamAccess) {
    // The file is written anew on each call. The 2 passed to FfsOpen is the number of member
    // handles that can be open at once.
    WriteFile("data/DATA.FIL", file);
    return FfsOpen("c:\\data\\DATA.FIL", 2, access);
  }
  // Expects the whole member in one read, so the handle must still stand at its start.
  static std::string ReadAll(FfsMember* m) {
    std::string s(static_cast<size_t>(FfsSize(m)), '\0');
    EXPECT_EQ(FfsRead(s.data(), 1, s.size(), m), static_cast<int32_t>(s.size()));
    return s;
  }
};

TEST_F(FfsTest, RoundTripWithCaseInsensitiveLookup) {
  // Stream and direct access must behave alike, so the whole round trip runs once for each.
  for (int access : {kFfsStreamAccess, kFfsDirectAccess}) {
    FFS* ffs = Open(Sample(), access);
    ASSERT_NE(ffs, nullptr);
    EXPECT_EQ(ffs->count, 3u);
    // Stored sorted by folded name.
    EXPECT_STREQ(FfsEntryName(ffs->directory), "Alpha.Bin");
    EXPECT_STREQ(FfsEntryName(ffs->directory + 2 * kFfsEntrySize), "zeta.txt");
    for (const char* name : {"system.ini", "ZETA.TXT", "alpha.bin"}) {
      FfsMember* m = FfsOpenMember(ffs, name);
      ASSERT_NE(m, nullptr) << name;
      FfsCloseMember(m);
    }
    FfsMember* m = FfsOpenMember(ffs, "ZETA.txt");
    EXPECT_EQ(ReadAll(m), "0123456789");
    FfsCloseMember(m);
    m = FfsOpenMember(ffs, "Alpha.bin");
    EXPECT_EQ(ReadAll(m), "AB");
    FfsCloseMember(m);
    EXPECT_EQ(FfsClose(ffs), 1);
  }
}

TEST_F(FfsTest, NamesThatAreNotMembers) {
  FFS* ffs = Open(Sample());
  ASSERT_NE(ffs, nullptr);
  // A lookup must match the full name: SYSTEM.IN is a mere beginning of a member's name and
  // SYSTEM.INI2 runs on past it. Null arguments give null as well.
  for (const char* name : {"", "zzzz", "SYSTEM.IN", "SYSTEM.INI2"})
    EXPECT_EQ(FfsOpenMember(ffs, name), nullptr) << name;
  EXPECT_EQ(FfsOpenMember(ffs, nullptr), nullptr);
  EXPECT_EQ(FfsOpenMember(nullptr, "zeta.txt"), nullptr);
  EXPECT_EQ(FfsClose(ffs), 1);
}

TEST_F(FfsTest, HandleSlotsAndClosing) {
  FFS* ffs = Open(Sample());
  ASSERT_NE(ffs, nullptr);
  FfsMember* a = FfsOpenMember(ffs, "zeta.txt");
  FfsMember* b = FfsOpenMember(ffs, "zeta.txt");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(FfsOpenMember(ffs, "alpha.bin"), nullptr);  // both slots taken
  EXPECT_EQ(FfsClose(ffs), 0);                          // refused, still usable
  EXPECT_EQ(FfsCloseMember(a), 1);
  EXPECT_EQ(FfsCloseMember(a), 0);  // already closed
  // While the container is open a closed handle can still be asked; it answers -1 instead of a
  // position or size.
  EXPECT_EQ(FfsTell(a), -1);
  EXPECT_EQ(FfsSize(a), -1);
  // This open can succeed only because closing a freed one of the two slots.
  FfsMember* c = FfsOpenMember(ffs, "alpha.bin");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(ReadAll(c), "AB");
  EXPECT_EQ(ReadAll(b), "0123456789");  // interleaved members of one file
  FfsCloseMember(b);
  FfsCloseMember(c);
  EXPECT_EQ(FfsClose(ffs), 1);
}

TEST_F(FfsTest, SeekRules) {
  FFS* ffs = Open(Sample());
  ASSERT_NE(ffs, nullptr);
  FfsMember* m = FfsOpenMember(ffs, "zeta.txt");  // 10 bytes
  // Origin 0 counts from the start, 1 from the current position and 2 backwards from the end, so
  // offset 1 with origin 2 lands on 10 - 1 = 9. The end itself, position 10, is reached only by
  // origin 2 with offset 0; origins 0 and 1 stop at 9. Counting back 10 to position 0 is refused
  // too, as is the unknown origin 7. A refused seek returns 0 and leaves the position alone.
  struct Case {
    int32_t start, offset;
    int origin;
    int ok;
    int32_t position;
  } cases[] = {
      {0, 0, 0, 1, 0},   {0, 9, 0, 1, 9},   {3, 10, 0, 0, 3},  {3, -1, 0, 0, 3},
      {3, 0, 2, 1, 10},  {3, 1, 2, 1, 9},   {3, 9, 2, 1, 1},   {3, 10, 2, 0, 3},
      {3, -1, 2, 0, 3},  {3, 2, 1, 1, 5},   {3, -3, 1, 1, 0},  {3, -4, 1, 0, 3},
      {3, 7, 1, 0, 3},   {3, 6, 1, 1, 9},   {3, 0, 7, 0, 3},
  };
  for (const Case& c : cases) {
    // Puts the handle on a known position first, since the cases share one handle and would
    // otherwise depend on their order.
    ASSERT_EQ(FfsSeek(m, c.start, 0), 1);
    EXPECT_EQ(FfsSeek(m, c.offset, c.origin), c.ok)
        << "from " << c.start << " by " << c.offset << " origin " << c.origin;
    EXPECT_EQ(FfsTell(m), c.position)
        << "from " << c.start << " by " << c.offset << " origin " << c.origin;
  }
  FfsCloseMember(m);
  FfsClose(ffs);
}

TEST_F(FfsTest, ReadAfterSeekRepositionsTheSharedFile) {
  FFS* ffs = Open(Sample());
  ASSERT_NE(ffs, nullptr);
  FfsMember* m = FfsOpenMember(ffs, "zeta.txt");
  char two[3] = {};
  ASSERT_EQ(FfsRead(two, 1, 2, m), 2);
  EXPECT_STREQ(two, "01");
  EXPECT_EQ(ffs->lastRead, m);
  ASSERT_EQ(FfsSeek(m, 7, 0), 1);
  // lastRead names the member that read last. The seek clears it, so the next read has to move the
  // shared file itself; without that it would go on at byte 2 and give "23" instead of "78".
  EXPECT_EQ(ffs->lastRead, nullptr);
  // The result counts items, not bytes: one item of two bytes returns 1, while the position moves
  // from 7 to 9.
  ASSERT_EQ(FfsRead(two, 2, 1, m), 1);  // whole items
  EXPECT_STREQ(two, "78");
  EXPECT_EQ(FfsTell(m), 9);
  FfsCloseMember(m);
  FfsClose(ffs);
}

TEST_F(FfsTest, EmptyContainer) {
  FFS* ffs = Open(tools::BuildContainer({}));
  ASSERT_NE(ffs, nullptr);
  EXPECT_EQ(ffs->count, 0u);
  EXPECT_EQ(FfsOpenMember(ffs, "anything"), nullptr);
  EXPECT_EQ(FfsClose(ffs), 1);
}

TEST_F(FfsTest, WriterRefusesBadNames) {
  // An empty name, a name of 13 characters and two names that differ only in case are refused; the
  // lookup ignores case and could not tell the last two apart.
  EXPECT_THROW(tools::BuildContainer({{"", Data("x")}}), std::invalid_argument);
  EXPECT_THROW(tools::BuildContainer({{"THIRTEEN.CHRS", Data("x")}}), std::invalid_argument);
  EXPECT_THROW(tools::BuildContainer({{"A.B", Data("x")}, {"a.b", Data("y")}}),
               std::invalid_argument);
}

TEST_F(FfsTest, DamagedContainersAreRefused) {
  // Entries 0 to 2 of the sample are its members and entry 3 is the closing one, which is why the
  // offset past the file goes into entry 3. Changing the first letter of entry 0 turns Alpha.Bin
  // into zlpha.Bin, which no longer sorts before SYSTEM.INI.
  struct Case {
    const char* what;
    std::function<void(Bytes&)> damage;
  } cases[] = {
      {"empty file", [](Bytes& f) { f.clear(); }},
      {"count only half there", [](Bytes& f) { f.resize(2); }},
      {"directory cut short", [](Bytes& f) { f.resize(4 + kFfsEntrySize * 2); }},
      {"data cut short", [](Bytes& f) { f.resize(f.size() - 1); }},
      {"count larger than the file",
       [](Bytes& f) { EditDirectory(f, [](uint32_t& n, Bytes&) { n = 0x00FFFFFF; }); }},
      {"count beyond the directory",
       [](Bytes& f) { EditDirectory(f, [](uint32_t& n, Bytes&) { n = 100; }); }},
      {"offsets out of order",
       [](Bytes& f) { EditDirectory(f, [](uint32_t&, Bytes& d) { SetOffset(d, 2, 60); }); }},
      {"offset inside the directory",
       [](Bytes& f) { EditDirectory(f, [](uint32_t&, Bytes& d) { SetOffset(d, 0, 8); }); }},
      {"end past the file",
       [](Bytes& f) { EditDirectory(f, [](uint32_t&, Bytes& d) { SetOffset(d, 3, 100000); }); }},
      {"name without its end",
       [](Bytes& f) {
         // Fills the whole name field of the first entry, leaving no zero byte in it to end the
         // name.
         EditDirectory(f, [](uint32_t&, Bytes& d) { std::memset(d.data(), 'A', kFfsNameSize); });
       }},
      {"names out of order",
       [](Bytes& f) { EditDirectory(f, [](uint32_t&, Bytes& d) { d[0] = 'z'; }); }},
  };
  for (const Case& c : cases) {
    Bytes file = Sample();
    c.damage(file);
    // Each kind of damage must be refused by FfsOpen itself, in both access modes, before any
    // member is opened.
    for (int access : {kFfsStreamAccess, kFfsDirectAccess})
      EXPECT_EQ(Open(file, access), nullptr) << c.what;
  }
  // A file that does not exist, an empty path and a null path give null too, not a fatal error.
  EXPECT_EQ(FfsOpen("c:\\data\\MISSING.FIL", 2, 0), nullptr);
  EXPECT_EQ(FfsOpen("", 2, 0), nullptr);
  EXPECT_EQ(FfsOpen(nullptr, 2, 0), nullptr);
}

TEST_F(FfsTest, AReadPastTheFilesEndIsShort) {
  FFS* ffs = Open(Sample());
  ASSERT_NE(ffs, nullptr);
  FfsMember* m = FfsOpenMember(ffs, "zeta.txt");  // the last member
  char buf[64];
  // zeta.txt is stored last, so nothing follows its data: 64 bytes are asked for and 10 arrive.
  EXPECT_EQ(FfsRead(buf, 1, sizeof buf, m), 10);
  FfsCloseMember(m);
  FfsClose(ffs);
}

}  // namespace
