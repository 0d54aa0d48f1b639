// An object of four parts that follows progress_flags: it turns two of its parts while a bit says so, and once
// its flag byte +0x2B reads 3, takes the main actor over and installs a state table.
#include "game/compare_tree.h"
#include "game/game.h"

namespace {

struct FourPartObject : Actor {
    FIELD(u8, sub_state_4_step, 0x06)  // the step of sub-state 4
    FIELD(u8, flag_byte, 0x2B)         // 3 starts the take-over of the main actor
};

/// The second record behind the word at 0x800BF860: its u16 +0x02 drives the turn of part 1.
struct TurnSource : Record {
    FIELD(u16, half_02, 0x02)
};

/// The record whose address the word at 0x800BF860 holds: its u32 +0x38 is the address of the second record.
struct FirstRecord : Record {
    FIELD(u32, word_38, 0x38)
};

enum SubState : u8 { sub_state_0, sub_state_1, turning, sub_state_4 = 4, sub_state_10 = 10 };
enum SubState4Step : u8 { awaiting_flag, awaiting_progress, awaiting_byte_70 };

constexpr Array<PartDescription> part_entries{0x8013EF08};
constexpr Address state_table_8013EF30 = 0x8013EF30;

/// Bits of progress_800BF9BE: sub-state 1 waits for 0x02; sub-state 2 turns while 0x04 is set, and 0x08 ends it.
constexpr u8 awaited_bit = 0x02, turn_running = 0x04, turn_ended = 0x08;
constexpr u8 bit_0x02 = 0x02;

constexpr int part_total = 4, resident_80051B04_a1 = 12, value_15 = 15, value_19 = 19;
constexpr int take_over_flag = 3;
constexpr int resident_80074590_a0 = 26, resident_80074590_a1 = 27;
constexpr int value_2560 = 2560, turn_shift = 9, part_2_step = 96;
constexpr int main_actor_main_state = 4, main_actor_state = 33;
constexpr int value_550 = 550, value_200 = 200;
/// Byte +0x70: written 2 right after the state table is installed; 255 ends sub-state 4.
constexpr u8 byte_70_value_2 = 2, byte_70_end = 255;

constexpr Ref<FourPartObject> self{s2};
constexpr Int main_state{s0}, index{s1};

Call set_up_first_part(int a2_value) { return resident_80051B04(self->part(0), resident_80051B04_a1, a2_value); }

/// Too few entries on the object stack send the object to main state 3 without any part.
Answer set_up() {
    constexpr Ref<Part> part{v0};

    SECTION(0x801280FC) {
        BLOCK(0x801280FC, 7);
        self->part_count() = part_total;
        if (object_stack_count < part_total) {
            BLOCK(0x80128118, 2);
            self->main_state() = Life::handed_to_8007A624;
            return done();
        }
        BLOCK(0x80128120, 11);
        self->byte_09() = part_total;
        self->byte_0D() = 0;
        self->byte_0B() = 0;
        ++self->main_state();
        index = 0;
        if (index < self->part_count()) {
            BLOCK(0x8012814C, 3);
            do {
                JOIN(0x80128158, 2);
                index = index + 1;  // in the call's delay slot
                CALL(resident_8007AAE8(), 0x80128160, 29);
                {
                    const s32 i = index - 1;
                    self->part(i) = part;
                    const Ptr<PartDescription> entry = part_entries[i];
                    self->part(i)->half_06() = entry->half_00();
                    self->part(i)->half_00() = entry->half_02();
                    self->part(i)->half_02() = entry->half_04();
                    self->part(i)->half_04() = entry->half_06();
                    part->angle_08() = 0;
                    part->half_0A() = 0;
                    part->half_0C() = 0;
                    a0 = part, a1 = resident_80051B04_a1, a2 = entry->half_08();
                }
                CALL(resident_80051B04(), 0x801281D4, 5);
            } while (index < self->part_count());
        }
        BLOCK(0x801281E8, 2);
        return done();
    }
}

Answer choose_by_progress() {
    SECTION(0x80128248) {
        BLOCK(0x80128248, 5);
        if (progress_800BF8CE != 255) {
            BLOCK(0x801282DC, 2);
            v0 = sub_state_1;
            return continue_at(0x801282D4);
        }
        JOIN(0x8012825C, 4);
        if (progress_800BF937 == 0) {
            BLOCK(0x8012826C, 3);
            CALL(set_up_first_part(value_15), 0x80128278, 2);
            v0 = sub_state_10;
            return continue_at(0x801282D4);
        }
        BLOCK(0x80128280, 5);
        if (progress_800BFA4B & bit_0x02) {
            v0 = sub_state_10;
            return continue_at(0x801282D4);
        }
        JOIN(0x80128294, 13);
        // The kind/active byte is stored between +0x84 and +0x86, as the game stores it.
        self->extents(0) = value_550;
        self->extents(1) = 2 * value_550;
        self->extents(2) = value_200;
        self->kind_active_byte() = ActorFlag::bit_0x01;
        self->extents(3) = 2 * value_200;
        CALL(set_up_first_part(value_15), 0x801282C8, 3);
        v0 = sub_state_4;
        JOIN(0x801282D4, 2);
        self->sub_state_05() = v0;
        return done();
    }
}

/// While bit 0x04 is set: with h the u16 +0x02 of the second record behind the word W at 0x800BF860, part 1's angle
/// is (2560 − (h << 9)) AND 0xFFF, and part 2's grows by 96.
Answer turn_parts() {
    constexpr Ref<FirstRecord> w{v0};

    SECTION(0x8012832C) {
        BLOCK(0x8012832C, 7);
        if (!(progress_800BF9BE & turn_running)) return done();
        BLOCK(0x80128348, 4);
        w = progress_800BF860;
        if (w) {
            BLOCK(0x80128358, 15);
            const u16 h = w->word_38().as<TurnSource>()->half_02();
            self->part(1)->angle_08() = (value_2560 - (h << turn_shift)) & 0xFFF;
            self->part(2)->angle_08() += part_2_step;
        }
        JOIN(0x80128394, 5);
        if (progress_800BF9BE & turn_ended) {
            BLOCK(0x801283A8, 7);
            self->part(2)->angle_08() = 0;
            self->part(1)->angle_08() = 0;
            self->sub_state_05() = sub_state_10;
        }
        return done();
    }
}

/// Sub-state 4: once the flag byte reads 3, the main actor is put into a fixed state and a state table installed, and
/// resident_80041098 called on every run until +0x70 reads 255.
Answer run_sub_state_4() {
    constexpr Int step{v1};

    SECTION(0x801283C4) {
        BLOCK(0x801283C4, 4);
        step = self->sub_state_4_step();
        RUN(0x801283D4, 0x801283F4, section::pass_short_tree_of_three(step));
        SELECT(step)
        WHEN(awaiting_flag) {
            BLOCK(0x801283FC, 4);
            if (self->flag_byte() == take_over_flag) {
                BLOCK(0x8012840C, 10);
                main_actor->main_state() = main_actor_main_state;
                main_actor->state() = main_actor_state;
                main_actor->sub_state() = 0;
                main_actor->byte_61() = 0;
                self->kind_active_byte() = ActorFlag::flag_0x02;
                CALL(resident_80042354(1, 1), 0x80128434, 5);
                CALL(resident_object_set_state_table(self, 0, state_table_8013EF30), 0x80128448, 2);
                self->byte_70() = byte_70_value_2;
                self->sub_state_4_step() = awaiting_progress;
            }
            JOIN(0x80128450, 2);
            self->flag_byte() = 0;
        }
        WHEN(awaiting_progress, awaiting_byte_70) {
            if (step == awaiting_progress) {
                BLOCK(0x80128458, 6);
                if (progress_800BFAD8[1] != 0) {
                    BLOCK(0x80128470, 3);
                    CALL(set_up_first_part(value_19), 0x8012847C, 8);
                    progress_800BFA4B = progress_800BFA4B | bit_0x02;
                    ++self->sub_state_4_step();
                }
            }
            JOIN(0x8012849C, 2);
            CALL(resident_80041098(self), 0x801284A4, 4);
            if (self->byte_70() == byte_70_end) {
                BLOCK(0x801284B4, 2);
                CALL(resident_80042310(), 0x801284BC, 4);
                self->sub_state_05() = sub_state_10;
                self->sub_state_4_step() = 0;
            }
        }
        return done();
    }
}

Answer four_part_object() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Int test_answer{v0}, sub_state{v1};

    ROUTINE(0x8012809C, 11) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        if (main_state != Life::running) {
            RUN(0x801280C8, 0x801280EC, section::pass_tree_of_three(main_state));
            SELECT(main_state)
            WHEN(Life::set_up) RUN(0x801280FC, 0x801281E8, set_up());
            WHEN(Life::handed_to_8007A624) {
                BLOCK(0x801280F4, 2);
                BLOCK(0x801284CC, 2);
                CALL(resident_8007A624(self), 0x801284D4);
            }
            goto exit;
        }
        BLOCK(0x801281F0, 2);
        CALL(resident_8007778C(self), 0x801281F8, 2);
        if (test_answer) {
            BLOCK(0x80128200, 2);
            CALL(resident_800517F8(self), 0x80128208);
        }
        BLOCK(0x80128208, 4);
        sub_state = self->sub_state_05();
        PASS(0x80128218, 2, sub_state != sub_state_1);
        PASS(0x80128220, 2, sub_state < sub_state_1);
        PASS(0x80128228, 2, sub_state < sub_state_0);
        PASS(0x80128230, 2, sub_state > sub_state_1);
        PASS(0x80128238, 2, sub_state > turning);
        PASS(0x80128240, 2, sub_state == sub_state_4);
        SELECT(sub_state)
        WHEN(sub_state_0) RUN(0x80128248, 0x801282DC, choose_by_progress());
        WHEN(sub_state_1) {
            BLOCK(0x801282E4, 6);
            if (progress_800BF9BE & awaited_bit) {
                BLOCK(0x801282FC, 3);
                CALL(resident_80074590(resident_80074590_a0, resident_80074590_a1, 0), 0x80128308, 4);
                CALL(set_up_first_part(value_15), 0x80128318, 5);
                ++self->sub_state_05();
            }
        }
        WHEN(turning) RUN(0x8012832C, 0x801283A8, turn_parts());
        WHEN(sub_state_4) RUN(0x801283C4, 0x801284BC, run_sub_state_4());
    exit:
        BLOCK(0x801284D4, 7);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8012809C, four_part_object());
