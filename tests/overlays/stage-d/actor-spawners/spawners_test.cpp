/*
 * Checks routines that take a record from an allocator and fill in its links, kind and behaviour
 * address. The cases pair a refused allocation, where memory must stay untouched, with a
 * successful one whose fields are listed.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record caller = record(0), made = record(1);
constexpr Address resident_actor_alloc = 0x80072DDC, resident_actor_alloc_alt = 0x8007A980;
constexpr Place progress_800BF89C = mem.u8(0x800BF89C), progress_800BF823 = mem.u8(0x800BF823);

TEST(Spawners, ChainActorTakesCallerPlaceAndVariant) {
    const Values place = {{caller.u16(0x2E), 11}, {caller.u16(0x32), 22}, {caller.u16(0x36), 33}};
    // Just the upper halves of the three coordinates are copied. The lower halves at +0x2C, +0x30
    // and +0x34 keep what the allocated record held before, as the last case shows with 0x1234.
    const Values copied = {
        {made.u32(0x1C), 0x80136D9C}, {made.u16(0x2E), 11}, {made.u16(0x32), 22}, {made.u16(0x36), 33}};
    // The progress byte overrides the caller's variant: 2 gives variant 3, 3 gives variant 0, and
    // otherwise the caller's byte is taken, including a 0 over an old 9. The results are not
    // record addresses, so a caller cannot use them to find the new record.
    play({"stage-d-03", 0x8013892C, {caller}, place, {resident_actor_alloc, made}},
         {
             {"none free",
              {},
              {resident_actor_alloc, 0},
              {{resident_actor_alloc, caller, 3, 4, 10}},
              only(),
              0x80130000},
             {.name = "variant copied",
              .given = {caller.u8(3), 2},
              .holds = only(copied + Values{{made.u8(3), 2}}),
              .result = 0x800C0000},
             {.name = "byte 0x800BF89C at 2: variant 3",
              .given = {progress_800BF89C, 2},
              .holds = only(copied + Values{{made.u8(3), 3}}),
              .result = 3},
             {.name = "at 3: variant 0",
              .given = {progress_800BF89C, 3},
              .holds = only(copied + Values{{made.u8(3), 0}}),
              .result = 3},
             {.name = "fractions kept",
              .given = {{made.u16(0x2C), 0x1234}, {made.u8(3), 9}},
              .holds = {{made.u16(0x2C), 0x1234}, {made.u8(3), 0}}},
         });
}

TEST(Spawners, OneShotWhileBit7Of800BF823IsClear) {
    // Bit 7 is set after the allocation succeeds, 0x01 becoming 0x81. A refused allocation leaves
    // it clear, so a later call can try again; setting it earlier would lose the spawn for good.
    play({"stage-d-03", 0x80146348, {caller, 0x80100040}, {}, {resident_actor_alloc, made}},
         {
             {"bit 7 set", {progress_800BF823, 0x81}, {}, {}, only(), 0},
             {"none free",
              {progress_800BF823, 0x01},
              {resident_actor_alloc, 0},
              {{resident_actor_alloc, caller, 3, 2, 3}},
              only(),
              0},
             {.name = "made",
              .given = {progress_800BF823, 0x01},
              .result = made,
              .stores = {{progress_800BF823, 0x81},
                         {made.u8(3), 0x80},
                         {made.u32(0x10), caller},
                         {made.u32(0x14), 0x80100040},
                         {made.u32(0x1C), 0x80145230}}},
         });
}

TEST(Spawners, PlainChildren) {
    struct Case {
        const char* module;
        Address entry;
        // The first number is the allocator's first argument, the second goes to +0x1C of the new
        // record and the third to its byte +0x02.
        u32 alloc_a0, behaviour, kind;
    };
    for (const Case& c :
         {Case{"stage-d-36", 0x8013A730, 3, 0x8013A330, 16}, Case{"stage-d-41", 0x801360F4, 2, 0x80135D64, 7},
          Case{"stage-d-41", 0x80139838, 1, 0x801395C0, 13}, Case{"stage-d-41", 0x8013AC34, 2, 0x8013A900, 17}}) {
        // One of the four entries leaves +0x03 alone, so its expected stores must not mention that
        // byte. The others receive 0x101 as second argument and store its low byte: 0x101 & 0xFF =
        // 1.
        const bool writes_byte_03 = c.entry != 0x8013A730;
        const Values marked = {{made.u32(0x1C), c.behaviour}, {made.u32(0x10), caller}, {made.u8(2), c.kind}};
        const Values stores = writes_byte_03 ? marked + Values{{made.u8(3), 1}} : marked;
        play({c.module, c.entry, {caller, 0x101}, {}, {resident_actor_alloc_alt, made}},
             {
                 {"none free",
                  {},
                  {resident_actor_alloc_alt, 0},
                  {{resident_actor_alloc_alt, c.alloc_a0, 4, 0}},
                  only(),
                  0},
                 {.name = "made", .result = made, .stores = stores},
             });
    }
}

}  // namespace
}  // namespace test
