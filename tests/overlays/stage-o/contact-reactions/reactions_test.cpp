#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record subject = record(0), other = record(1), link = record(2), earlier = record(3);
constexpr Address touch_test = 0x80022F04, report_contact = 0x80022D08, classify = 0x8001F40C,
                  pass_on_class = 0x8001FF7C, react = 0x8001DC9C, resident_8001F650 = 0x8001F650,
                  support_test = 0x8010A870;
constexpr Place cursor = mem.u8(0x1F800182), angle = mem.s32(0x1F80009C), hit_word = mem.u32(0x1F800080);

const Values scene{{other.u32(0xC0), link}, {cursor, 3}, {hit_word, earlier}, {subject.u8(0x15C), 7}};

TEST(ContactReactions, PassOnTheType1CallsAnswer) {
    play({"stage-o-02", 0x8010BB20, {subject, other}, scene},
         {{"the type-1 call", {}, {resident_8001F650, 7}, {{resident_8001F650, subject, other, link}}, only(), 7}});
}

TEST(ContactReactions, NoteASupportHit) {
    play({"stage-o-02", 0x8010BBB0, {subject, other}, scene},
         {
             {"a miss", {}, {}, {{support_test, subject, other, link}}, only(), 0x1F800000},
             {.name = "a hit",
              .answers = {support_test, 1},
              .calls = {{support_test, subject, other, link}},
              .result = 1,
              .stores = {{hit_word, other}, {subject.u8(0x15C), 0}, {subject.u8(0x164), 1}, {other.u8(0x29), 1}}},
         });
}

TEST(ContactReactions, NoteTheContactAngleAndReport) {
    play({"stage-o-02", 0x8010BC00, {subject, other}, scene},
         {
             {"apart", {angle, 0x0FFF}, {}, {{touch_test, subject, other}}, only(), 0},
             {"touching",
              {angle, 0x0FFF},
              {{touch_test, 1}, {report_contact, 9}},
              {{touch_test, subject, other}, {report_contact, subject, other, 1, 0, with({subject.u8(0x2B), 0xFF})}},
              only({subject.u8(0x2B), 0xFF}),
              9},
             {"a negative angle",
              {angle, -0x100},
              {touch_test, 1},
              {touch_test, report_contact},
              only({subject.u8(0x2B), 0xF0}),
              0},
         });
}

TEST(ContactReactions, PassOnTheClassOfAContact) {
    play({"stage-o-02", 0x8010BC58, {subject, other}, scene},
         {
             {"apart", {}, {classify, -1}, {{classify, subject, other, 1}}, only(), -1},
             {"class 0 is passed on",
              {},
              {{classify, 0}, {pass_on_class, 4}},
              {{classify, subject, other, 1}, {pass_on_class, subject, other, 0, 1}},
              only(),
              4},
             {"class 2", {}, {classify, 2}, {classify, {pass_on_class, subject, other, 2, 1}}, only(), 0},
         });
}

TEST(ContactReactions, ReactAndEndThePassUnlessBit80SaysGoOn) {
    play(
        {"stage-o-02", 0x8010BCA4, {subject, other}, scene},
        {
            {"apart", {}, {}, {{touch_test, subject, other}}, only(), 0},
            {"goes on",
             {},
             {{touch_test, 1}, {react, 0x80}},
             {{touch_test, subject, other}, {react, subject, other, 0, 0}},
             only(),
             0x1F800000},
            {"ends the pass", {}, {{touch_test, 1}, {react, 0x7F}}, {touch_test, react}, only({cursor, 0}), 0x1F800000},
        });
}

TEST(ContactReactions, MarkTheOtherRecordOnTouch) {
    play({"stage-o-02", 0x8010BCFC, {subject, other}, scene},
         {
             {"apart", {}, {}, {{touch_test, subject, other}}, only(), 1},
             {"touching", {}, {touch_test, 1}, {touch_test}, only({other.u8(0x2B), 1}), 1},
         });
}

}  // namespace
}  // namespace test
