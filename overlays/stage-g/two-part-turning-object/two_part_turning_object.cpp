// The two-part turning object of stage G: it falls until contact, waits on byte +0xBF with a blink flag in bit 1 of
// +0x0D, turns both part angles to 0, then once +0xBF is clear turns them back with part 1 moving and effects
// spawned, and after a countdown resets part 1. While the progress byte progress_800BF816 is set it sits at a
// fixed place instead.
#include "game/compare_tree.h"
#include "game/mode.h"
#include "game/stage-g/objects.h"

namespace stage_g::two_part_turning_object {
namespace {

struct TurningObject : ClassObject {
    FIELD(u8, sound_latch, 0x06)         // 1 from the sound of bit 0 of the flags until they clear
    TABLE(u8, bytes_18, 0x18)            // three bytes, which the set-up fills with 255; this class reads none of them
    FIELD(s16, contact_extent_80, 0x80)  // the contact extents
    FIELD(s16, contact_extent_82, 0x82)
    FIELD(s16, contact_extent_84, 0x84)
    FIELD(s16, contact_extent_86, 0x86)
    FIELD(u8, byte_BF, 0xBF)  // cleared at set-up; cases 1 and 3 wait on it
};

/// Values of TurningObject::state; the state jump table in overlay data gives the case block of each.
enum State : u8 { state_0, state_1, state_2, state_3, state_4, state_5, state_count };

constexpr s32 parts = 2, call_80051B04_a1 = 12, call_80051B04_a2_of_part_0 = 53;
constexpr s16 start_angle = 0xF00, turned_angle = 0, part_0_limit = 3897, part_1_angle = 256;
constexpr s32 turn_step = 24, part_1_turn_step = 76;
constexpr u16 fall_step = 8, half_02_step = 2, half_04_step = 18, effect_y_offset = 32;
constexpr s32 case_4_effect_scale = 96, case_5_effect_scale = 48;  // of the sine and cosine, over 4096
constexpr s16 countdown_start = 18, countdown_mark = 15;
constexpr u8 bit_1 = 2, all_bits = 255;
/// Case 1's blink flag, bit 1 of +0x0D.
constexpr u8 blink_flag = 2;
constexpr u32 low_five_bits = 31, low_two_bits = 3;
constexpr s32 effect_a0 = 0, effect_a2 = -90, horizontal_margin = 0, vertical_margin = 50;
constexpr s32 sound_a0 = 28, case_3_sound_a1 = -10, tail_sound_a1 = -16, sound_a2 = 42;

/// Byte +8 while the set-up runs; set to 1 at the end of the set-up and at countdown value 15. Cases 3 to 5 make
/// their calls while it reads 2.
constexpr u8 byte_08_2 = 2;

constexpr Table<u16> fixed_position{0x80138A18};
constexpr Address part_table = 0x80138A08;
/// The part table's entry 1: its w2 and w3, which case 5 restores to part 1's +2 and +4.
constexpr Cell<u16> part_1_w2{0x80138A14}, part_1_w3{0x80138A16};
constexpr Table<u32> state_cases{0x8010A4AC};

/// (part, horizontal margin, vertical margin): the range scan of a part against the first listed object whose bytes
/// +0 and +2 are 1 and 34; within its reach, widened by the margins, it writes 1 to that object's +0x2B.
constexpr Routine scan_for_reach{0x8010FD30};
constexpr Routine set_up_parts{0x801278D8}, run_state{0x80127A20};

/// A view of the object shifted by four bytes a part, so that its first part link is the one in hand.
struct PartSlot : Record {
    FIELD(Ptr<Part>, part, 0xC0)
};

/// a0: the object. Sets it up once its parts are had, pins it or runs its state, and in lifecycle 3 hands it to
/// resident_8007A624.
Answer drive() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<TurningObject> self{s0};
    constexpr Int one{s1}, life{v1}, index{v1}, count{v0};

    ROUTINE(0x80127EDC, 9) {
        frame.open();
        self = a0;
        one = 1;
        life = self->lifecycle_byte();
        if (life == class_running) goto run_pass;
        RUN(0x80127F00, 0x80127F2C, section::choose_tree<section::tree_of_four>(life));
        SELECT(verdict())
        WHEN(class_setting_up) goto set_up;
        WHEN(class_end_step) goto end_step;
        else goto leave;  // class_idle among them

    set_up:
        BLOCK(0x80127F34, 2);
        CALL(set_up_parts(self), 0x80127F3C, 2);
        if (v0 != 0) goto leave;
        BLOCK(0x80127F44, 15);
        self->contact_extent_80() = 80;
        self->contact_extent_82() = 160;
        self->contact_extent_84() = 150;
        self->contact_extent_86() = 150;
        {
            const u8 old_life = self->lifecycle_byte();
            count = self->part_record_count();
            self->kind_active_byte() = one;
            self->contact_latch() = 0;
            self->byte_BF() = 0;
            self->lifecycle_byte() = old_life + 1;
        }
        if (count == 0) goto leave;
        BLOCK(0x80127F80, 2);
        index = 0;
        do {
            JOIN(0x80127F88, 8);
            self->part(index)->angle_08() = start_angle;
            ++index;
        } while (s32(index) < s32(self->part_record_count()));
        BLOCK(0x80127FA8, 2);
        goto leave;

    run_pass:
        BLOCK(0x80127FB0, 5);
        if (progress_800BF816 != 0) goto pin;
        BLOCK(0x80127FC4, 2);
        CALL(resident_8007778C(self), 0x80127FCC, 2);
        if (v0 == 0) goto clear_contact;
        BLOCK(0x80127FD4, 2);
        CALL(run_state(self), 0x80127FDC, 2);
        CALL(resident_800517F8(self), 0x80127FE4, 2);
        goto clear_contact;
    pin:
        BLOCK(0x80127FEC, 9);
        {
            const u16 x = fixed_position[0], y = fixed_position[1], z = fixed_position[2];
            self->x() = x;
            self->y() = y;
            self->z() = z;
        }
    clear_contact:
        JOIN(0x80128010, 2);
        self->contact_latch() = 0;
        goto leave;

    end_step:
        BLOCK(0x80128018, 2);
        CALL(resident_8007A624(self), 0x80128020);
    leave:
        BLOCK(0x80128020, 5);
        return frame.ret();
    }
}

/// a0: the object. Takes its two parts from the object stack and lays them out; with fewer than two there, the object
/// ends. Answers 1 then, else 0.
Answer set_up_parts_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<TurningObject> self{s3};
    constexpr Ref<PartSlot> slot{s0};
    constexpr Cursor<PartPlacement> entry{s1};  // the part table's entry
    constexpr Int index{s2}, count{v0};

    ROUTINE(0x801278D8, 15) {
        frame.open();
        self = a0;
        self->byte_08() = byte_08_2;
        if (object_stack_count >= parts) goto lay_out;
        BLOCK(0x80127914, 3);
        self->lifecycle_byte() = class_end_step;
        v0 = 1;
        goto leave;

    lay_out:
        BLOCK(0x80127920, 14);
        count = parts;
        self->part_record_count() = count;
        self->byte_0D() = 0;
        self->bytes_18(0) = all_bits;
        self->bytes_18(1) = all_bits;
        self->bytes_18(2) = all_bits;
        self->byte_0B() = 0;
        self->half_54() = 0;
        self->heading() = 0;
        self->half_58() = 0;
        if (count == 0) goto finish;
        BLOCK(0x80127958, 3);
        index = 0;
        entry = part_table;
        slot = self;
        do {
            JOIN(0x80127964, 2);
            CALL(resident_8007AAE8(), 0x8012796C, 28);
            slot->part() = v0;
            place_part_clearing_08_to_0C(slot->part(), entry);
            CALL(resident_80051B04(slot->part(), call_80051B04_a1, call_80051B04_a2_of_part_0 + index), 0x801279DC, 5);
            ++index;
            ++entry;
            slot += width<Ptr<Part>>;
        } while (s32(index) < s32(self->part_record_count()));
    finish:
        BLOCK(0x801279F0, 5);
        self->sound_latch() = 0;
        self->byte_08() = 1;
        self->flag_byte() = 0;
        v0 = 0;
    leave:
        JOIN(0x80127A04, 7);
        return frame.ret();
    }
}

/// a0: the object. One step of its state, then the sound tail on bit 0 of the flags.
Answer run_state_body() {
    constexpr Frame frame{48, 32, s0, s1, s2, ra};
    constexpr LocalRecord<Position> effect_position{16};
    constexpr Ref<TurningObject> self{s2};
    constexpr Ref<PartSlot> slot{s0};
    constexpr Int index{s1}, state{v1}, case_word{v0}, next_state{v0}, latch{v1};

    ROUTINE(0x80127A20, 11) {
        frame.open();
        self = a0;
        state = self->state();
        if (u32(state) >= state_count) goto sound_tail;
        BLOCK(0x80127A4C, 7);
        case_word = state_cases[state];
        JUMP(case_word)
        CASE(0x80127A68, 5) {
            self->y() = u16(self->y()) + fall_step;
            CALL(grid_ground_probe(self), 0x80127A7C, 2);  // stage G: "the contact probe"
            if (v0 == 0) goto sound_tail;
            BLOCK(0x80127A84, 3);
            next_state = self->state() + 1;
            goto advance;
        }
        CASE(0x80127A90, 5) {
            if (object_gate_byte != 0) goto clear_0D;
            BLOCK(0x80127AA4, 5);
            if ((scratch_1F80017C & low_five_bits) == 0) goto set_blink_flag;
        clear_0D:
            BLOCK(0x80127AB8, 2);
            self->byte_0D() = 0;
            goto test_byte_BF;
        set_blink_flag:
            BLOCK(0x80127AC0, 4);
            self->byte_0D() = self->byte_0D() | blink_flag;
        test_byte_BF:
            JOIN(0x80127AD0, 4);
            if (self->byte_BF() == 0) goto sound_tail;
            BLOCK(0x80127AE0, 4);
            self->byte_0D() = 0;
            next_state = self->state() + 1;
            goto advance;
        }
        CASE(0x80127AF0, 4) {
            index = 0;
            if (self->part_record_count() == 0) goto parts_turned;
            BLOCK(0x80127B00, 1);
            slot = self;
            do {
                JOIN(0x80127B04, 5);
                CALL(resident_angle_approach(turned_angle, slot->part()->angle_08(), turn_step), 0x80127B18, 8);
                slot->part()->angle_08() = v0;
                ++index;
                slot += width<Ptr<Part>>;
            } while (s32(index) < s32(self->part_record_count()));
        parts_turned:
            BLOCK(0x80127B38, 6);
            if (self->part(0)->angle_08() != turned_angle) goto sound_tail;
            BLOCK(0x80127B50, 3);
            next_state = self->state() + 1;
            goto advance;
        }
        CASE(0x80127B5C, 4) {
            if (self->byte_BF() != 0) goto sound_tail;
            BLOCK(0x80127B6C, 10);
            {
                const u8 flags = self->flag_byte(), next = self->state() + 1, byte_8 = self->byte_08();
                self->flag_byte() = flags | bit_1;
                self->state() = next;
                if (byte_8 != byte_08_2) goto sound_tail;
            }
            BLOCK(0x80127B94, 3);
            CALL(resident_80074590(sound_a0, case_3_sound_a1, sound_a2), 0x80127BA0, 2);
            goto sound_tail;
        }
        CASE(0x80127BA8, 5) {
            CALL(resident_angle_approach(start_angle, self->part(0)->angle_08(), turn_step), 0x80127BBC, 10);
            self->part(0)->angle_08() = v0;
            if (self->part(0)->angle_08() >= part_0_limit) goto move_part_1;
            BLOCK(0x80127BE4, 5);
            CALL(resident_angle_approach(part_1_angle, self->part(1)->angle_08(), part_1_turn_step), 0x80127BF8, 9);
            self->part(1)->angle_08() = v0;
            self->part(1)->half_02() = u16(self->part(1)->half_02()) + half_02_step;
        move_part_1:
            JOIN(0x80127C1C, 10);
            self->part(1)->half_04() = u16(self->part(1)->half_04()) + half_04_step;
            if (self->byte_08() != byte_08_2) goto back_at_start;
            BLOCK(0x80127C44, 5);
            if ((scratch_1F80017C & low_two_bits) != 0) goto back_at_start;
            BLOCK(0x80127C58, 3);
            CALL(resident_sin(self->heading()), 0x80127C64, 6);
            {
                const s32 product = s32(v0) * case_4_effect_scale;
                v0 = product;
                if (product >= 0) goto sine_rounded;
            }
            BLOCK(0x80127C7C, 1);
            v0 = v0 + 4095;
        sine_rounded:
            JOIN(0x80127C80, 13);
            effect_position->x() = u16(self->part(1)->x()) + (s32(v0) >> 12);
            effect_position->y() = u16(self->part(1)->y()) + effect_y_offset;
            CALL(resident_cos(self->heading()), 0x80127CB4, 6);
            {
                const s32 product = s32(v0) * case_4_effect_scale;
                v0 = product;
                if (product >= 0) goto cosine_rounded;
            }
            BLOCK(0x80127CCC, 1);
            v0 = v0 + 4095;
        cosine_rounded:
            JOIN(0x80127CD0, 7);
            effect_position->z() = u16(self->part(1)->z()) + (s32(v0) >> 12);
            CALL(resident_8003116C(effect_a0, word(effect_position), effect_a2), 0x80127CEC);
        back_at_start:
            BLOCK(0x80127CEC, 6);
            if (self->part(0)->angle_08() != start_angle) goto sound_tail;
            BLOCK(0x80127D04, 8);
            {
                self->countdown() = countdown_start;
                const u8 next = self->state() + 1, byte_8 = self->byte_08();
                self->state() = next;
                if (byte_8 != byte_08_2) goto sound_tail;
            }
            BLOCK(0x80127D24, 3);
            CALL(scan_for_reach(self->part(1), horizontal_margin, vertical_margin), 0x80127D30, 2);
            goto sound_tail;
        }
        CASE(0x80127D38, 4) {
            if (self->byte_08() != byte_08_2) goto count_down;
            BLOCK(0x80127D48, 5);
            if ((scratch_1F80017C & low_two_bits) != 0) goto count_down;
            BLOCK(0x80127D5C, 3);
            // The effect goes out before its place is worked out, at whatever the frame held there; the place that
            // follows is never read.
            CALL(resident_8003116C(effect_a0, word(effect_position), effect_a2), 0x80127D68, 3);
            CALL(resident_sin(self->heading()), 0x80127D74, 6);
            {
                const s32 product = s32(v0) * case_5_effect_scale;
                v0 = product;
                if (product >= 0) goto countdown_sine_rounded;
            }
            BLOCK(0x80127D8C, 1);
            v0 = v0 + 4095;
        countdown_sine_rounded:
            JOIN(0x80127D90, 13);
            effect_position->x() = u16(self->part(1)->x()) + (s32(v0) >> 12);
            effect_position->y() = u16(self->part(1)->y()) + effect_y_offset;
            CALL(resident_cos(self->heading()), 0x80127DC4, 6);
            {
                const s32 product = s32(v0) * case_5_effect_scale;
                v0 = product;
                if (product >= 0) goto countdown_cosine_rounded;
            }
            BLOCK(0x80127DDC, 1);
            v0 = v0 + 4095;
        countdown_cosine_rounded:
            JOIN(0x80127DE0, 4);
            effect_position->z() = u16(self->part(1)->z()) + (s32(v0) >> 12);
        count_down:
            JOIN(0x80127DF0, 4);
            if (self->countdown() != countdown_mark) goto tick;
            BLOCK(0x80127E00, 1);
            self->byte_08() = 1;
        tick:
            JOIN(0x80127E04, 7);
            {
                const u16 left = u16(self->countdown()) - 1;
                self->countdown() = left;
                if (left != 0) goto sound_tail;
            }
            BLOCK(0x80127E20, 14);
            self->flag_byte() = 0;
            self->part(1)->half_02() = part_1_w2;
            self->part(1)->half_04() = part_1_w3;
            self->part(1)->angle_08() = 0;
            next_state = state_1;
        }
        END_JUMP_WITH_WORD
    advance:
        JOIN(0x80127E58, 1);
        self->state() = next_state;

    sound_tail:
        JOIN(0x80127E5C, 4);
        latch = self->sound_latch();
        if (latch == 0) goto sound_on_flag;
        BLOCK(0x80127E6C, 2);
        if (latch != 1) goto leave;
        BLOCK(0x80127E74, 2);
        goto quiet_on_clear;
    sound_on_flag:
        BLOCK(0x80127E7C, 5);
        if ((self->flag_byte() & 1) == 0) goto leave;
        BLOCK(0x80127E90, 3);
        CALL(resident_80074590(sound_a0, tail_sound_a1, sound_a2), 0x80127E9C, 5);
        self->sound_latch() = self->sound_latch() + 1;
        goto leave;
    quiet_on_clear:
        BLOCK(0x80127EB0, 4);
        if (self->flag_byte() != 0) goto leave;
        BLOCK(0x80127EC0, 1);
        self->sound_latch() = 0;
    leave:
        JOIN(0x80127EC4, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::two_part_turning_object

BODY(stage_g, func_80127EDC, stage_g::two_part_turning_object::drive());
BODY(stage_g, func_801278D8, stage_g::two_part_turning_object::set_up_parts_body());
BODY(stage_g, func_80127A20, stage_g::two_part_turning_object::run_state_body());
