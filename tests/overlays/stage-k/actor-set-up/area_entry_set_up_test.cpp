#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record actor = record(0), part_a = record(1), part_b = record(2), part_c = record(3), swapped = record(4);
constexpr Address set_up = 0x801092E8, parts_alone = 0x801094B8, resident_80055284 = 0x80055284,
                  resident_80042354 = 0x80042354, prepare = 0x8003315C, set_part_id = 0x80051B04,
                  resident_80054198 = 0x80054198, change_state = 0x80054D14, foreign = 0x80115000, caller = 0x80109000;
constexpr Place run_gate = actor.u8(1), count = actor.u8(9), heading = actor.u16(0x56), entry = mem.u8(0x800BF871),
                kind_flag = mem.u8(0x800BFA58), cleared = mem.u8(0x800BFE55), gate = mem.u8(0x1F800137);
constexpr Address variants[] = {0x80109348, 0x80109350, 0x8010935C, 0x8010936C, 0x80109398, 0x80109438};

const Values table{
    {mem.u32(0x80108FA0), {variants[0], variants[1], variants[2], variants[3], variants[4], variants[5]}}};
// The start table: entry i is {unread, x, y, z}.
const Values placements{{mem.u16(0x801178E0), {0x7777, 11, 12, 13, 0x7777, 21, 22, 23, 0x7777, 31, 32, 33}}};
const Values parts{{actor.u32(0xC0), {part_a, part_b, part_c}}};
const Values dirty{{run_gate, 0x55}, {heading, 0x123}, {actor.u16(0x142), 7}, {actor.u16(0x58), 9},
                   {actor.u8(6), 5}, {actor.u8(7), 5}, {cleared, 1}};

const Values finished{
    {actor.u16(0x142), 0}, {actor.u16(0x58), 0}, {gate, 1}, {actor.u8(4), {4, 33, 0, 0}}, {cleared, 0}};
const Calls tail{{resident_80054198, actor}, {change_state, actor, 2, 0}};

Values placed(Record part, int i) { return {{part.u16(0), {10 * (i + 1) + 1, 10 * (i + 1) + 2, 10 * (i + 1) + 3}}}; }

TEST(StageKAreaEntrySetUp, TheAreaEntryPicksTheVariant) {
    play({"stage-k", set_up, {actor}, table + dirty + parts + placements},
         {
             {"variant 0",
              {entry, 0},
              {},
              Calls{{resident_80055284, actor}} + tail,
              only(finished + Values{run_gate, 0})},
             {"variant 1",
              {entry, 1},
              {},
              Calls{{resident_80055284, actor}, {resident_80042354, 1, 6}} + tail,
              only(finished + Values{run_gate, 1})},
             {"variant 2",
              {entry, 2},
              {},
              Calls{{resident_80055284, actor}, {prepare, actor}} + tail,
              only(finished + Values{run_gate, 1})},
             {"variant 3",
              {entry, 3},
              {},
              Calls{{resident_80055284, actor}, {prepare, actor}, {resident_80042354, 1, 6}} + tail,
              only(finished + Values{{run_gate, 1}, {heading, 0x800}})},
             {"variant 4 with no parts",
              {{entry, 4}, {count, 0}},
              {},
              Calls{{resident_80055284, actor}, {prepare, actor}} + tail,
              only(finished + Values{run_gate, 1})},
             {"variant 5",
              {entry, 5},
              {},
              Calls{{resident_80055284, actor}, {prepare, actor}} + tail,
              only(finished + Values{{run_gate, 1}, {heading, 0x800}})},
             {"entry 6", {entry, 6}, {}, Calls{{resident_80055284, actor}} + tail, only(finished)},
             {"entry 255", {entry, 255}, {}, Calls{{resident_80055284, actor}} + tail, only(finished)},
             {.name = "a foreign word",
              .given = {{entry, 2}, {mem.u32(0x80108FA8), foreign}},
              .calls = {{resident_80055284, actor, with({cleared, 0})}},
              .exit = foreign},
         });
}

TEST(StageKAreaEntrySetUp, TheStoresComeInTheirOrder) {
    // The guard byte first, then the tail: the two halves, the gate, the four state bytes.
    play({"stage-k", set_up, {actor}, table + dirty + Values{entry, 0}},
         {{.name = "variant 0",
           .calls = Calls{{resident_80055284, actor}} + tail,
           .stores = {{cleared, 0},
                      {run_gate, 0},
                      {actor.u16(0x142), 0},
                      {actor.u16(0x58), 0},
                      {gate, 1},
                      {actor.u8(4), 4},
                      {actor.u8(5), 33},
                      {actor.u8(6), 0},
                      {actor.u8(7), 0}}}});
}

TEST(StageKAreaEntrySetUp, VariantFourGivesEachSubRecordItsKindAndPlace) {
    play({"stage-k", set_up, {actor}, table + parts + placements + Values{entry, 4}},
         {
             {"usual kind",
              {count, 2},
              {},
              Calls{{resident_80055284, actor},
                    {prepare, actor},
                    {set_part_id, part_a, 38, 0},
                    {set_part_id, part_b, 38, 1}}
                  + tail,
              finished + placed(part_a, 0) + placed(part_b, 1) + Values{{part_c.u16(0), {0, 0, 0}}}},
             {"other kind",
              {{count, 3}, {kind_flag, 1}},
              {},
              Calls{{resident_80055284, actor},
                    {prepare, actor},
                    {set_part_id, part_a, 39, 0},
                    {set_part_id, part_b, 39, 1},
                    {set_part_id, part_c, 39, 2}}
                  + tail,
              finished + placed(part_a, 0) + placed(part_b, 1) + placed(part_c, 2)},
         });
}

TEST(StageKAreaEntrySetUp, ThePartsAloneFollowTheLinksAsTheyStandAfterEachCall) {
    // The model call puts another record in the second link: the place goes there.
    auto swap_second = [](Machine& m) {
        if (m[a2] == 1) m.set(actor.u32(0xC4), swapped.address);
    };
    play({"stage-k", parts_alone, {actor}, parts + placements},
         {
             {"no parts", {count, 0}, {}, {}, only()},
             {"one part", {count, 1}, {}, {{set_part_id, part_a, 38, 0}}, only(placed(part_a, 0))},
             {"a swapped part",
              {{count, 2}, {kind_flag, 2}},
              {set_part_id, swap_second},
              {{set_part_id, part_a, 39, 0}, {set_part_id, part_b, 39, 1}},
              only(placed(part_a, 0) + placed(swapped, 1) + Values{actor.u32(0xC4), swapped})},
             {"the count read on each pass",
              {count, 1},
              {set_part_id, [](Machine& m) { m.set(count, 2); }},
              {{set_part_id, part_a, 38, 0}, {set_part_id, part_b, 38, 1}},
              only(placed(part_a, 0) + placed(part_b, 1) + Values{count, 2})},
         });
}

TEST(StageKAreaEntrySetUp, TheTableEntriesRunTheirVariant) {
    // Entered through the table by the host, with the frame open, the actor in s3 and area_number's address in s0.
    const Values frame_open = Values{{s3, actor}, {s0, 0x800BF870}, {stack.u32(0x24), caller}};
    play({"stage-k", variants[5], {}, frame_open}, {
                                                       {.name = "variant 5",
                                                        .calls = Calls{{prepare, actor}} + tail,
                                                        .holds = finished + Values{{run_gate, 1}, {heading, 0x800}},
                                                        .exit = caller},
                                                       {.name = "variant 0",
                                                        .calls = tail,
                                                        .holds = finished + Values{run_gate, 0},
                                                        .exit = caller,
                                                        .start = variants[0]},
                                                   });
}

}  // namespace
}  // namespace test
