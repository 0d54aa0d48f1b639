// A position-tested call: the record's position goes to GTE vector 0 for a resident test, and only when the test
// passes is the record's data word handed to a second resident routine, with two scratchpad words set first.
#include "game/contact.h"
#include "game/draw.h"
#include "game/effects.h"

namespace stage_w::position_tested_call {
namespace {

using namespace effects;

/// Any record with the integer halves of an actor_record's position and a data word +0x78.
struct DataRecord : Actor {
    FIELD(u32, data_word, 0x78)  // the data address handed to the second routine; 0: do nothing
};

/// The overlay's word that goes to the second routine as its second argument.
constexpr Cell<u32> word_8011C6F0{0x8011C6F0};
constexpr s32 test_argument = -20;

/// a0: the record.
Answer position_tested_call() {
    constexpr Frame frame{40, 24, s0, s1, ra};
    constexpr LocalRecord<ShortVector> vector{16};
    constexpr Ref<DataRecord> self{s0};
    constexpr Int data_word{s1}, test_failed{v0}, second_argument{a1}, third_argument{a2};

    ROUTINE(0x8011353C, 8) {
        frame.open();
        self = a0;
        data_word = self->data_word();
        if (data_word == 0) goto leave;
        BLOCK(0x8011355C, 2);
        CALL(resident_800329E0(6), 0x80113564, 12);
        copy_position(vector, self);
        gte::load(gte::VXY0, vector->xy_word());
        gte::load(gte::VZ0, vector->z_word());
        CALL(resident_800317CC(test_argument), 0x80113594, 2);
        if (test_failed != 0) goto leave;
        BLOCK(0x8011359C, 12);
        third_argument = word(scratch_1F800084);
        second_argument = word_8011C6F0;
        scratch_1F800090 = 0;
        scratch_1F800088 = third_argument;
        CALL(resident_80027A4C(data_word, second_argument, third_argument), 0x801135CC);
    leave:
        BLOCK(0x801135CC, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_w::position_tested_call

BODY(stage_w, func_8011353C, stage_w::position_tested_call::position_tested_call());
