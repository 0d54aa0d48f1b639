// The textured column actor's life: its set-up takes its one part record and writes the texture, size and height
// that its drawer reads; every frame it sets its heading from the scratchpad angle at 0x1F8000F2.
#include "game/camera.h"
#include "game/services.h"
#include "game/stage_objects.h"
#include "overlays/stage-f/textured-column/column.h"

namespace stage_f_textured_column {
namespace {

// The set-up leads to built, or to ending when it finds no part. In halted the actor's routine
// does nothing at all, and nothing here enters or leaves that state.
struct State {
    enum : u8 { set_up, built, halted, ending };
};

/// Eleven values: three table values of the actor, its +0x54, heading and +0x58, the column height, then the four
/// extents at +0x80.
constexpr Table<u16> column_setup_table{0x801330FC};

constexpr u16 texture_page = 15, palette = 0x343F;
// With u in the low byte, the pairs span u 0 to 15 and v 228 to 244: 0xE40F is u 15, v 228.
constexpr u16 coordinate_pair_0 = 0xE400, coordinate_pair_1 = 0xE40F, coordinate_pair_2 = 0xF400,
              coordinate_pair_3 = 0xF40F;
constexpr s16 column_width = 80, half_02_value = 320, half_06_value = -1;
constexpr u16 half_50_value = 512;
constexpr u8 byte_47_value = 3, byte_0B_value = 2;

// The address of set_up_body below, through which column_actor calls it.
constexpr Routine set_up{0x8011AE24};

/// The heading from the scratchpad angle: its negation.
inline void heading_from_angle(Ptr<Actor> self) { self->heading() = -s32(u16(scratchpad_angle)); }

// Builds the actor in one call: it checks that a part can be had, fills the actor's own fields,
// takes the part, and then copies the set-up table into both records. It must run once per actor,
// since it raises main_state and subtracts the height from y.
Answer set_up_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ColumnActor> self{s0};
    constexpr Int state{v1};
    constexpr Ref<ColumnPart> part{v1};

    ROUTINE(0x8011AE24, 11) {
        frame.open();
        self = a0;
        self->part_count() = 1;
        // With no part left the actor goes to ending before any part pointer is stored, and its
        // next call takes the resident_8007A624 path.
        if (object_stack_count > 0) goto build;
        BLOCK(0x8011AE50, 2);
        self->main_state() = State::ending;
        goto finish;

    build:
        BLOCK(0x8011AE58, 31);
        self->byte_09() = 1;
        self->kind_active_byte() = 1;
        state = self->main_state();
        self->byte_0B() = byte_0B_value;
        self->texture_page() = texture_page;
        self->palette() = palette;
        self->coordinate_pair()[0] = coordinate_pair_0;
        self->coordinate_pair()[1] = coordinate_pair_1;
        self->coordinate_pair()[2] = coordinate_pair_2;
        self->coordinate_pair()[3] = coordinate_pair_3;
        self->flag_29() = 0;
        self->byte_2B() = 0;
        self->byte_5E() = 0;
        self->byte_BF() = 0;
        self->column_width() = column_width;
        self->half_6E() = 0;
        self->half_7A()[1] = 0;
        self->half_7A()[2] = 0;
        self->half_7A()[0] = 0;
        // state and part share v1, so the raised state has to be stored before the new part
        // replaces it.
        self->main_state() = state + 1;
        CALL(resident_8007AAE8(), 0x8011AED4, 83);
        // The call's answer in v0 is the part record; everything below writes through it without a
        // test, relying on the count checked at the start.
        self->part()[0] = v0;
        part = v0;
        part->half_06() = half_06_value;
        a0 = column_setup_table[0];
        self->part()[0]->half_00() = 0;
        self->part()[0]->half_04() = 0;
        self->part()[0]->half_08() = 0;
        self->part()[0]->half_0A() = 0;
        self->part()[0]->half_0C() = 0;
        self->part()[0]->word_40() = 0;
        self->table_values()[0] = a0;
        self->table_values()[1] = column_setup_table[1];
        self->table_values()[2] = column_setup_table[2];
        self->half_54() = column_setup_table[3];
        // This value lasts only until heading_from_angle replaces it near the end of the set-up.
        self->heading() = column_setup_table[4];
        self->half_58() = column_setup_table[5];
        self->part()[0].as<ColumnPart>()->column_height() = column_setup_table[6];
        self->extents(0) = column_setup_table[7];
        self->extents(1) = column_setup_table[8];
        self->extents(2) = column_setup_table[9];
        self->extents(3) = column_setup_table[10];
        part = self->part()[0];
        part->half_02() = half_02_value;
        self->half_4A() = 0;
        self->half_50() = half_50_value;
        // The height and half_02 must already be in the part here, because the copies to
        // height_copy and half_78 are read back from it.
        part->height_copy() = part->column_height();
        part->half_12() = 0;
        self->byte_47() = byte_47_value;
        self->half_78() = u16(part->half_02());
        // Moves the actor by the full height: a y of -1000 with a height of 300 becomes -1300.
        self->y() = u16(self->y()) - part->column_height();
        heading_from_angle(self);
        CALL(resident_800517F8(self), 0x8011B020);
    finish:
        BLOCK(0x8011B020, 4);
        return frame.ret();
    }
}

// Runs one frame by main_state. State 1 is tested first, so the test for less than 2 leaves only
// 0, the set-up; 2 and values above 3 fall through to finish.
Answer column_actor() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<ColumnActor> self{s1};
    constexpr Int state{s0};

    ROUTINE(0x8011B030, 12) {
        frame.open();
        self = a0;
        state = self->main_state();
        if (state == State::built) goto built;
        BLOCK(0x8011B060, 3);
        if (state < 2) goto set_up;
        BLOCK(0x8011B06C, 2);
        if (state == State::halted) goto finish;
        BLOCK(0x8011B074, 3);
        if (state == State::ending) goto call_8007A624;
        BLOCK(0x8011B080, 2);
        goto finish;

    set_up:
        BLOCK(0x8011B088, 2);
        CALL(set_up(self), 0x8011B090, 2);
        goto finish;

    built:
        BLOCK(0x8011B098, 6);
        heading_from_angle(self);
        CALL(resident_800517F8(self), 0x8011B0B0, 3);
        // state is 1 on this path and survives the call in s0, so byte_01 is set to 1 before
        // resident_80077EBC runs.
        self->byte_01() = state;
        CALL(resident_80077EBC(self), 0x8011B0BC, 2);
        // Cleared only after both calls, so a value written there by other code is not wiped by
        // this routine before they run.
        self->byte_2B() = 0;
        goto finish;

    call_8007A624:
        BLOCK(0x8011B0C4, 2);
        CALL(resident_8007A624(self), 0x8011B0CC);
    finish:
        BLOCK(0x8011B0CC, 5);
        return frame.ret();
    }
}

/// The first half of a built frame, for a caller outside the module.
Answer heading_then_800517F8() {
    constexpr Frame frame{24, 16, ra};
    // The record can stay in a0 without being saved, because nothing reads it after the call.
    // Unlike a built frame, this entry leaves byte_01 and byte_2B alone and does not look at
    // main_state.
    constexpr Ref<Actor> self{a0};

    ROUTINE(0x8011B0E0, 7) {
        frame.open();
        heading_from_angle(self);
        CALL(resident_800517F8(self), 0x8011B0FC, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_textured_column

BODY(stage_f, func_8011AE24, stage_f_textured_column::set_up_body());
BODY(stage_f, func_8011B030, stage_f_textured_column::column_actor());
BODY(stage_f, func_8011B0E0, stage_f_textured_column::heading_then_800517F8());
