// An object built from several parts, whose dial parts follow a dial value that a parent record points to. Variant 0
// waits on progress bytes; variant 1 first applies four flag bits of progress_800BFA46 to four of its parts.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/maths.h"

namespace {

struct MultiPartObject : Actor {
    FIELD(s16, periodic_call, 0x60)  // periodic call enabled
};

struct DialRecord : Record {
    FIELD(u16, dial_value, 0x02)  // each unit turns the dial back an eighth of a turn
};

enum Variant { variant_0, variant_1 };
enum Variant1State { apply_flags_state, wait_for_parent, follow_dial_state };
/// States: variant 1's last, and variant 0's 10 and 11; variant 0's table ends below 11.
constexpr int finished = 10, state_10 = 10, state_11 = 11;

constexpr int set_up_argument = 12, part_0_id_44 = 44, part_0_id_47 = 47, flag_0_id = 52;
constexpr int part_0 = 0, dial_part = 1, flag_0_part = 4, half_dial_part = 5, full_dial_part = 6;  // parts
constexpr int flag_count = 4, flag_3 = 0x08, flags_applied = 0x10, dial_phase_over = 0x20;         // progress_800BFA46
constexpr int progress_2 = 2, progress_10 = 10;                                                    // progress_800BFA3A
constexpr int call_80074590_a0 = 26, call_interval = 8, dial_start_angle = 2560;

constexpr Table<u32> descriptions{0x8014531C}, variant_0_state_table{0x80109B78};
constexpr Address variant_0_state_table_page = 0x80110000;  // readied for the table; a state past it returns with this
constexpr u32 upper_half_of_flags = 0x800C0000;
constexpr Table<u8> part_counts{0x80145324};  // in every other byte

constexpr Routine variant_0_routine{0x8011CD00}, variant_1_routine{0x8011CEA4};

u16 dial_value(Ptr<Actor> parent) { return parent->record_38().as<DialRecord>()->dial_value(); }
s32 dial_angle(Ptr<Actor> parent) { return (dial_start_angle - dial_value(parent) * eighth_turn) & angle_mask; }
Call periodic_resident_call() { return resident_80074590(call_80074590_a0, 14, -30); }

/// A parent record is handed over through hand_over_word, which the object clears on taking it.
void take_parent(Ptr<MultiPartObject> self, Ptr<Actor> parent) {
    self->parent() = parent;
    hand_over_word = nullptr;
}

// ---- variant 0 ----

/// The cases test in v0 and v1 and ready a0 and a1 in delay slots, and a way out leaves them as they stand.
Answer variant_0_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<MultiPartObject> self{s0};
    constexpr Ref<Actor> parent{v1};
    constexpr Int state{v1}, entry{v1}, next_state{v0}, part_id{a2}, tested{v1}, against{v0}, base{a0}, argument{a1};
    constexpr Var<u16> counter{v0};
    constexpr Ref<Part> part_0_ref{a0};  // loaded by the block that jumps to the call
    constexpr Ref<Part> dial{v0};

    STORES(0x8011CD04, 0x8011CD08, 0x8011CDB0, 0x8011CDD8, 0x8011CDE0, 0x8011CE0C, 0x8011CE2C, 0x8011CE34, 0x8011CE90);
    ROUTINE(0x8011CD00, 5) {
        frame.open();
        self = a0;
        CALL(resident_8007778C(self), 0x8011CD14, 5);
        state = self->state();
        v0 = variant_0_state_table_page;
        if (state >= state_11) goto finish;
        BLOCK(0x8011CD28, 7);
        entry = variant_0_state_table.address + u32(state << 2);
        JUMP(at<u32>(u32(entry)), v0)
        CASE(0x8011CD44, 6) {  // waits on two progress bytes
            base = area_number.address;
            tested = progress_800BF8DF;
            against = progress_255;
            if (tested != against) goto advance;
            BLOCK(0x8011CD5C, 4);
            against = progress_800BF8DE;
            argument = set_up_argument;
            if (against == tested) {
                BLOCK(0x8011CD80, 2);
                next_state = state_11;
            } else {
                BLOCK(0x8011CD6C, 3);
                CALL(resident_80051B04(self->part(part_0), set_up_argument, part_0_id_44), 0x8011CD78, 2);
                next_state = state_10;
            }
            goto change_state;
        }
        CASE(0x8011CD88, 5) {  // waits for 0x800BFA3A to be 2
            tested = progress_800BFA3A;
            against = progress_2;
            a0 = call_80074590_a0;
            if (tested != against) goto finish;
            BLOCK(0x8011CD9C, 3);
            CALL(resident_80074590(call_80074590_a0, 27, 0), 0x8011CDA8, 6);
            hand_over_word = nullptr;
            part_0_ref = self->part(part_0);
            part_id = part_0_id_44;
        }
        CASE(0x8011CDC0, 6) {  // waits for a parent
            // The hand-over word is addressed from the flags' base, which a frame without a parent leaves in v0.
            v0 = progress_flags;
            parent = hand_over_word;
            if (!parent) goto finish;
            BLOCK(0x8011CDD8, 3);
            take_parent(self, parent);
            goto advance;
        }
        CASE(0x8011CDE4, 16) {  // follows the dial
            self->part(dial_part)->angle_08() = dial_angle(self->parent());
            tested = progress_800BFA3A;
            if (tested == progress_10) {
                BLOCK(0x8011CE24, 5);
                dial = self->part(dial_part);
                dial->angle_08() = 0;
                self->state() = tested;
            } else {
                BLOCK(0x8011CE38, 5);
                counter = pacing_counter;
                v0 &= call_interval - 1;
                a0 = call_80074590_a0;
                if (v0 == 0) {
                    BLOCK(0x8011CE4C, 3);
                    CALL(periodic_resident_call(), 0x8011CE58, 2);
                }
            }
            goto finish;
        }
        CASE(0x8011CE60, 5) {  // waits for 0x800BF8DE to be 255
            tested = progress_800BF8DE;
            against = progress_255;
            argument = set_up_argument;
            if (tested != against) goto finish;
            BLOCK(0x8011CE74, 2);
            part_0_ref = self->part(part_0);
            part_id = part_0_id_47;
        }
        ALSO(0x8011CE94);
        END_JUMP_WITH_WORD
        JOIN(0x8011CE7C, 2);
        CALL(resident_80051B04(part_0_ref, set_up_argument, part_id), 0x8011CE84);
    advance:
        BLOCK(0x8011CE84, 3);
        next_state = self->state() + 1;
    change_state:
        JOIN(0x8011CE90, 1);
        self->state() = next_state;
    finish:
        JOIN(0x8011CE94, 4);
        return frame.ret();
    }
}

// ---- variant 1 ----

bool flag_set(s32 flag) { return progress_800BFA46 >> (flag & 31) & 1; }

Call apply_flag(Ptr<MultiPartObject> self, s32 flag) {
    return resident_80051B04(self->part(flag_0_part - flag), set_up_argument, flag_0_id - flag);
}

/// Applies the flags that are set to their parts, once. Answers whether all four were set.
Answer apply_flags(Ref<MultiPartObject> self) {
    constexpr Int applied{s0}, base{v1}, applied_bit{v0}, flag_3_set{a0}, argument{a1};
    constexpr Var<u8> flags{v1};

    SECTION(0x8011CF04) {
        BLOCK(0x8011CF04, 6);
        base = area_number.address;  // the flags are addressed from it
        applied_bit = progress_800BFA46;
        applied_bit &= flags_applied;
        if (applied_bit) return done(false);
        BLOCK(0x8011CF1C, 5);
        applied = 0;
        argument = set_up_argument;  // readied in the delay slot of each of the first two tests
        if (flag_set(0)) {
            BLOCK(0x8011CF30, 4);
            CALL(apply_flag(self, 0), 0x8011CF40, 2);
            ++applied;
        } else {
            BLOCK(0x8011CF48, 2);
        }
        JOIN(0x8011CF50, 6);
        argument = set_up_argument;
        if (flag_set(1)) {
            BLOCK(0x8011CF68, 3);
            CALL(apply_flag(self, 1), 0x8011CF74, 2);
            ++applied;
        } else {
            BLOCK(0x8011CF7C, 1);
        }
        JOIN(0x8011CF80, 7);
        if (flag_set(2)) {
            BLOCK(0x8011CF9C, 4);
            CALL(apply_flag(self, 2), 0x8011CFAC, 2);
            ++applied;
        } else {
            BLOCK(0x8011CFB4, 1);
        }
        JOIN(0x8011CFB8, 7);
        if (flag_set(3)) {
            BLOCK(0x8011CFD4, 4);
            CALL(apply_flag(self, 3), 0x8011CFE4, 2);
            flag_3_set = true;
        } else {
            BLOCK(0x8011CFEC, 1);
            flag_3_set = false;
        }
        JOIN(0x8011CFF0, 9);
        flags = progress_800BFA46;
        applied += flag_3_set;
        flags |= flags_applied;
        progress_800BFA46 = flags;
        v0 = upper_half_of_flags;  // readied in the delay slot, for the hand-over word
        return done(applied == flag_count);
    }
}

Answer follow_dial(Ref<MultiPartObject> self) {
    constexpr Ref<Actor> parent{a0};
    constexpr Ref<Part> half_dial{v1};
    constexpr Var<u16> counter{v0};
    constexpr Int calling{v0};

    SECTION(0x8011D058) {
        BLOCK(0x8011D058, 24);
        parent = self->parent();
        self->part(full_dial_part)->angle_08() = dial_angle(parent);
        {
            const s16 dial_angle_08 = self->part(full_dial_part)->angle_08();
            half_dial = self->part(half_dial_part);
            half_dial->angle_08() = dial_angle_08 >> 1;
        }
        if (progress_800BFA46 & dial_phase_over) {
            BLOCK(0x8011D0B8, 6);
            self->part(full_dial_part)->angle_08() = 0;
            v0 = finished;
            self->state() = v0;
            return done();
        }
        IF (AT(0x8011D0D0, 4, !self->periodic_call()), AND(0x8011D0E0, 7, dial_value(parent) > 1)) {
            BLOCK(0x8011D0FC, 1);
            self->periodic_call() = true;
        }
        JOIN(0x8011D100, 5);
        counter = pacing_counter;
        v0 &= call_interval - 1;
        if (v0 == 0) {
            BLOCK(0x8011D114, 4);
            calling = self->periodic_call();
            a0 = call_80074590_a0;
            if (calling) {
                BLOCK(0x8011D124, 3);
                return leave_to_callee(periodic_resident_call(), 0x8011D130);
            }
        }
        return done();
    }
}

Answer variant_1_body() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<MultiPartObject> self{s1};
    constexpr Ref<Actor> parent{v1};
    constexpr Int state{v1}, next_state{v0}, one{a1};
    constexpr int comparand_2 = 2;  // in v0 from the tree's delay slots, for a state past the last

    STORES(0x8011CEA8, 0x8011CEBC, 0x8011CEC4, 0x8011D004, 0x8011D014, 0x8011D03C, 0x8011D040, 0x8011D048, 0x8011D054,
           0x8011D080, 0x8011D09C, 0x8011D0C0, 0x8011D0CC, 0x8011D0FC);
    ROUTINE(0x8011CEA4, 9) {
        frame.open();
        self = a0;
        CALL(resident_800779D0(self, 350, 60, 20), 0x8011CEC8, 4);
        state = self->state();
        one = 1;  // kept for the periodic call's flag
        RUN(0x8011CED8, 0x8011CEFC, section::pass_tree_of_three(state));
        SELECT(state)
        WHEN(apply_flags_state) {
            RUN(0x8011CF04, 0x8011CFF0, apply_flags(self));
            if (!passed()) goto finish;
            BLOCK(0x8011D014, 4);
            hand_over_word = nullptr;
            next_state = self->state() + 1;
            goto advance;
        }
        WHEN(wait_for_parent) {
            BLOCK(0x8011D024, 6);
            v0 = progress_flags;  // the hand-over word is addressed from it
            parent = hand_over_word;
            if (!parent) goto finish;
            BLOCK(0x8011D03C, 5);
            take_parent(self, parent);
            next_state = self->state() + 1;  // read before the periodic call is cleared
            self->periodic_call() = false;
        advance:
            JOIN(0x8011D050, 2);
            self->state() = next_state;
        }
        WHEN(follow_dial_state) RUN(0x8011D058, 0x8011D124, follow_dial(self));
        else {
            v0 = comparand_2;
        }
    finish:
        BLOCK(0x8011D130, 5);
        return frame.ret();
    }
}

/// Applies one flag bit to its part if it is set, and answers whether it is.
Answer flag_bit_step() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<MultiPartObject> self{a0};
    constexpr Int flag{a1}, is_set{v0};

    STORES(0x8011D3B8);
    ROUTINE(0x8011D3A0, 7) {
        frame.open(0);
        is_set = flag_set(flag);
        frame.save_from(0);  // in the branch's delay slot, after the flags are read
        if (!is_set) {
            BLOCK(0x8011D444, 1);
            is_set = false;
            goto finish;
        }
        BLOCK(0x8011D3BC, 3);
        RUN(0x8011D3C8, 0x8011D3F0, section::pass_short_tree_of_four(flag));
        PASS(0x8011D3F8, 4, flag == 0);
        PASS(0x8011D408, 4, flag == 1);
        PASS(0x8011D418, 4, flag == 2);
        PASS(0x8011D428, 3, flag == 3);
        if (u32(flag) < flag_count) {
            JOIN(0x8011D434, 2);
            CALL(apply_flag(self, flag), 0x8011D43C, 2);
        }
        is_set = true;
    finish:
        JOIN(0x8011D448, 4);
        return frame.ret();
    }
}

// ---- both ----

/// Builds the parts from the variant's descriptions. With object_stack_count below the part count the object goes to
/// main state 3.
Answer set_up(Ref<MultiPartObject> self) {
    constexpr Cursor<PartDescription> description{s0};
    constexpr Ref<MultiPartObject> slot{s1};  // moves on by a word a part, so that its part 0 is the one in hand
    constexpr Int taken{s3}, count{v1}, variant{v1}, base{a0};
    constexpr Ref<Part> part_0_ref{v1};

    SECTION(0x8011D1A4) {
        BLOCK(0x8011D1A4, 14);
        self->part_count() = part_counts[2 * self->variant()];
        {
            const s16 stack_count = object_stack_count;
            count = self->part_count();  // read back
            v0 = stack_count < count;
        }
        if (v0) {
            BLOCK(0x8011D1DC, 2);
            v0 = Life::state_3;
            self->main_state() = v0;
            return done();
        }
        BLOCK(0x8011D1E4, 16);
        {
            const u8 state = self->main_state();
            self->part_count_copy() = count;
            const u8 variant_number = self->variant();
            self->byte_0D() = 0;
            self->byte_0B() = 0;
            self->main_state() = state + 1;
            v0 = self->part_count();
            description = descriptions[variant_number];
        }
        taken = 0;
        if (s32(a0) < s32(v0)) {  // a0 still holds the main state that the driver read, 0
            BLOCK(0x8011D224, 1);
            slot = self;
            do {
                JOIN(0x8011D228, 2);
                ++taken;
                CALL(resident_8007AAE8(), 0x8011D230, 29);
                slot->part(0) = v0;
                // The first field goes through the new record in v0; the others take its address afresh.
                v0.as<Part>()->half_06() = description->half_00();
                slot->part(0)->half_00() = description->half_02();
                slot->part(0)->half_02() = description->half_04();
                slot->part(0)->half_04() = description->half_06();
                slot->part(0)->angle_08() = 0;
                slot->part(0)->half_0A() = 0;
                slot->part(0)->half_0C() = 0;
                a2 = description->id();
                ++description;
                CALL(resident_80051B04(slot->part(0), set_up_argument, a2), 0x8011D2A4, 5);
                slot += 4;
            } while (taken < self->part_count());
        }
        BLOCK(0x8011D2B8, 4);
        if (self->variant() == variant_1) {
            BLOCK(0x8011D2C8, 5);
            base = area_number.address;  // the flags are addressed from it, and it stays in a0
            if (progress_800BF8DE == progress_255) {
                BLOCK(0x8011D2DC, 5);
                progress_800BFA46 = (progress_800BFA46 | flag_3) & ~flags_applied;
            }
        }
        JOIN(0x8011D2F0, 5);
        {
            const u8 flags = self->byte_0D();
            variant = self->variant();
            self->byte_0D() = flags | 4;
        }
        PASS(0x8011D304, 4, variant == variant_0);
        PASS(0x8011D314, 4, variant != variant_0);
        v0 = variant == variant_0 ? 40 : 80;
        part_0_ref = self->part(part_0);
        part_0_ref->byte_3F() = v0;
        return done();
    }
}

Answer multi_part_driver() {
    constexpr Frame frame{40, 16, s2, ra, s3, s1, s0};
    constexpr Ref<MultiPartObject> self{s2};
    constexpr Int main_state{a0}, variant{v0}, byte_01_value{v0};
    constexpr int comparand_3 = 3;  // in v0 from the tree's last delay slot, for a main state past 1

    STORES(0x8011D148, 0x8011D150, 0x8011D154, 0x8011D158, 0x8011D15C, 0x8011D1BC, 0x8011D1E0, 0x8011D1E8, 0x8011D1F0,
           0x8011D1F4, 0x8011D1FC, 0x8011D230, 0x8011D23C, 0x8011D24C, 0x8011D25C, 0x8011D26C, 0x8011D278, 0x8011D284,
           0x8011D290, 0x8011D2EC, 0x8011D300, 0x8011D310, 0x8011D320);
    ROUTINE(0x8011D144, 11) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x8011D170, 0x8011D19C, section::pass_tree_of_four(main_state));
        if (main_state >= Life::idle) v0 = comparand_3;
        SELECT(main_state)
        WHEN(Life::set_up) RUN(0x8011D1A4, 0x8011D314, set_up(self));
        WHEN(Life::running) {
            BLOCK(0x8011D324, 4);
            variant = self->variant();
            PASS(0x8011D334, 2, variant != variant_0);
            PASS(0x8011D33C, 2, variant > variant_1);
            SELECT(variant)
            WHEN(variant_0) {
                BLOCK(0x8011D344, 2);
                CALL(variant_0_routine(self), 0x8011D34C, 2);
            }
            WHEN(variant_1) {
                BLOCK(0x8011D354, 2);
                CALL(variant_1_routine(self), 0x8011D35C);
            }
            BLOCK(0x8011D35C, 4);
            if ((byte_01_value = self->byte_01())) {
                BLOCK(0x8011D36C, 2);
                CALL(resident_800517F8(self), 0x8011D374, 2);
            }
        }
        WHEN(Life::state_3) {
            BLOCK(0x8011D37C, 2);
            CALL(resident_8007A624(self), 0x8011D384);
        }
        BLOCK(0x8011D384, 7);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8011CD00, variant_0_body());
BODY(stage_a, func_8011CEA4, variant_1_body());
BODY(stage_a, func_8011D144, multi_part_driver());
BODY(stage_a, func_8011D3A0, flag_bit_step());
