// The flag-bit object: its index, 0 to 4, numbers one bit of a progress byte, which its sequence sets; when bits 0 to 4
// are all set it sets bit 7. Index 2 follows its parent and starts the interaction with the main actor itself.
#include "game/compare_tree.h"
#include "overlays/stage-a/stage-objects/steps.h"

using namespace object_steps;

namespace {

/// The parent record, of which index 2 takes the halfwords +0x2C, +0x30 and +0x34.
struct FollowedParent : Record {
    FIELD(s16, half_2C, 0x2C)
    FIELD(s16, half_30, 0x30)
    FIELD(s16, half_34, 0x34)
};

struct FlagBitObject : Actor {
    FIELD(u8, interaction_condition, 0x29)             // the condition of the interaction test: nonzero
    FIELD(u8, interaction_byte, 0x2B)                  // written interaction_value when the interaction test passes
    FIELD(u8, index, 0x03)                             // the bit number in progress_800BFA32
    FIELD(u8, byte_05, 0x05)                           // 0 while the sequence may run; raised when it returns 1
    FIELD(Ptr<FollowedParent>, followed_parent, 0x10)  // index 2 follows it
};

/// Its main state 1, the frame step (3 is the hand-over).
struct FlagBitState {
    enum : u8 { frame_step = 1 };
};

/// Values of `sub_state` (+6): the completing branch 0, 1, 2, 3; the other branch 0, 4, 5, 99.
enum Step { armed, count_45, count_30, ending, other_count, interaction_clear_wait, rearming = 99 };
/// The ids that the set-up hands resident_80051B70 as a2; 63 and 64 are also the ids that the call on the second
/// record hands resident_80051B04.
enum SetUpId { set_up_id_62 = 62, set_up_id_63 = 63, set_up_id_64 = 64 };

constexpr int following_index = 2;
constexpr int all_index_bits = 0x1F, bit_7 = 0x80;  // in progress_800BFA32
constexpr int sub_state_1_count = 45, sub_state_2_count = 30, sub_state_4_count = 30;
constexpr int state_114 = 114, state_115 = 115;

constexpr Routine sequence_routine{0x80122280};

constexpr Frame frame{32, 16, s0, s1, ra};
constexpr int interaction_value = 3;
/// The base from which the routines address progress_800BFA32, as 0x800BF870 + 450.
constexpr Address flag_base = 0x800BF870;

constexpr Ref<FlagBitObject> self{s0};
constexpr Ref<MainActor> main_actor_record{s1};

bool is_following_index() { return self->index() == following_index; }
bool own_bit_set() { return progress_800BFA32 & bit_of(self); }

/// resident_80051B04 on the second record +0xC0. The index is read before the record.
Call call_80051B04_on_second_record() {
    const int id = is_following_index() ? set_up_id_64 : set_up_id_63;
    const Ptr<Part> second_record = self->part(0);
    return resident_80051B04(second_record, resident_80051B04_a1, id);
}

/// Sub-state 0: waits for the interaction byte to read interaction_value; then by the progress byte 0x800BFAE9 takes
/// the completing branch or the other.
Answer await_interaction() {
    constexpr Routine spawn_variant_18{0x801294B4};

    SECTION(0x80122304) {
        JOIN(0x80122304, 4);
        if (self->interaction_byte() != interaction_value) return done();
        BLOCK(0x80122314, 4);
        if (!progress_800BFAE9) {
            BLOCK(0x8012238C, 5);
            self->timer() = sub_state_4_count;
            CALL(resident_8004ED94(114, 65), 0x801223A0, 3);
            self->sub_state() = other_count;
            return done();
        }
        BLOCK(0x80122324, 6);
        self->timer() = sub_state_1_count;
        ++self->sub_state();
        CALL(resident_80042354(1, 2), 0x8012233C, 10);
        set_main_actor_state_bytes(state_33);
        main_actor_record->byte_61() = 0;
        CALL(change_main_actor_state(state_114, 0), 0x80122364, 2);
        CALL(resident_80040B48(59), 0x8012236C, 3);
        CALL(spawn_variant_18(self->index()), 0x80122378, 3);
        CALL(resident_8004D604(53, 1), 0x80122384, 2);
        return done();
    }
}

/// Sub-state 3: sets bit 7 once bits 0 to 4 are all set; otherwise +0 = 2 and resident_80042310.
Answer end_sequence() {
    constexpr Int bits{a0};

    SECTION(0x80122484) {
        BLOCK(0x80122484, 8);
        a1 = flag_base;  // left for both ways on
        bits = progress_800BFA32;
        if ((bits & all_index_bits) == all_index_bits) {
            BLOCK(0x801224A4, 3);
            progress_800BFA32 = bits | bit_7;
        } else {
            BLOCK(0x801224B0, 4);
            self->kind_active_byte() = 2;
            CALL(resident_80042310(bits, flag_base), 0x801224C0);
        }
        BLOCK(0x801224C0, 2);
        self->sub_state() = armed;
        return done();
    }
}

/// Answers 1 when the sequence ended in this call.
Answer sequence_routine_body() {
    constexpr Int ended{v0};

    ROUTINE(0x80122280, 18) {
        frame.open();
        self = a0, main_actor_record = main_actor;
        SELECT(self->sub_state())
        WHEN(rearming) {
            BLOCK(0x801222F8, 3);
            self->sub_state() = armed;
            self->kind_active_byte() = 1;
            goto armed_step;
        }
        WHEN(armed) {
        armed_step:
            RUN(0x80122304, 0x801223A0, await_interaction());
        }
        WHEN(count_45) {
            BLOCK(0x801223AC, 8);
            if (--self->timer() != -1) goto not_yet;
            BLOCK(0x801223CC, 8);
            self->timer() = sub_state_2_count;
            self->sub_state() = count_30;
            CALL(change_main_actor_state(state_115, 0), 0x801223EC, 2);
        }
        WHEN(count_30) {
            BLOCK(0x801223F4, 8);
            if (--self->timer() != -1) goto not_yet;
            BLOCK(0x80122414, 14);
            self->sub_state() = ending;
            CALL(call_80051B04_on_second_record(), 0x8012244C, 12);
            progress_800BFA32 |= bit_of(self);
            CALL(resident_80074590(call_26, 10, 0, flag_base), 0x8012247C, 2);
        }
        WHEN(ending) {
            RUN(0x80122484, 0x801224C0, end_sequence());
            ended = true;
            goto finish;
        }
        WHEN(other_count) {
            BLOCK(0x801224C8, 8);
            if (--self->timer() != 0) goto not_yet;
            BLOCK(0x801224E8, 7);
            if (!is_following_index()) goto rearm;
            self->sub_state() = interaction_clear_wait;
        }
        WHEN(interaction_clear_wait) {
            BLOCK(0x8012250C, 4);
            if (self->interaction_byte()) goto not_yet;
        rearm:
            BLOCK(0x8012251C, 4);
            self->kind_active_byte() = 2;
            self->sub_state() = rearming;
        }
    not_yet:
        JOIN(0x8012252C, 1);
        ended = false;
    finish:
        JOIN(0x80122530, 5);
        return frame.ret();
    }
}

/// Writes the halfwords +0x80 to +0x86, +0x82 twice +0x80 and +0x86 like +0x84, and byte +0x00 = 1 among them.
void write_halfwords_80_to_86(s32 half_80, s32 half_84) {
    self->half_80() = half_80;
    self->half_82() = 2 * half_80;
    self->kind_active_byte() = 1;
    self->half_84() = half_84;
    self->half_86() = half_84;
}

Answer set_up() {
    constexpr int byte_3F_16 = 16;
    constexpr Int put_off{v0};

    SECTION(0x80122598) {
        BLOCK(0x80122598, 4);
        if (is_following_index()) {
            BLOCK(0x801225A8, 4);
            CALL(resident_80051B70(self, set_up_argument, set_up_id_64), 0x801225B8, 2);
            if (put_off) return done();
            BLOCK(0x801225C0, 28);
            clear_rotation(self);
            if (!own_bit_set()) {
                self->part(0)->word_40() = 0;
                write_halfwords_80_to_86(80, 104);
            }
            self->flags_0D() |= flag_0D_04;
            self->part(0)->byte_3F() = byte_3F_16;
        } else IF (AT(0x80122634, 6, !own_bit_set())) {
            BLOCK(0x8012264C, 3);
            CALL(resident_80051B70(self, set_up_argument, set_up_id_62), 0x80122658, 2);
            if (put_off) return done();
            BLOCK(0x80122660, 9);
            write_halfwords_80_to_86(200, 256);
            self->byte_05() = 0;
        } else {
            BLOCK(0x80122684, 3);
            CALL(resident_80051B70(self, set_up_argument, set_up_id_63), 0x80122690, 2);
            if (put_off) return done();
            BLOCK(0x80122698, 1);
            self->byte_05() = 1;
        }
        JOIN(0x8012269C, 6);
        self->interaction_condition() = 0;
        self->interaction_byte() = 0;
        ++self->main_state();
        return done();
    }
}

/// Index 2 follows its parent, and starts the interaction with the main actor itself when its test passes.
Answer follow_and_interact() {
    constexpr int parent_offset_y = 107, blocking_bit = 0x200;
    constexpr Int test_passed{v0}, turn_result{v0};
    constexpr Var<s16> result_800782B0{v0};

    SECTION(0x801226C4) {
        BLOCK(0x801226C4, 14);
        self->x() = self->followed_parent()->half_2C();
        self->y() = self->followed_parent()->half_30() - parent_offset_y;
        self->z() = self->followed_parent()->half_34();
        if (!self->interaction_condition()) return done();
        BLOCK(0x801226FC, 5);
        main_actor_record = main_actor;
        IF (!main_actor_record->flag_29(), OR(0x80122710, 5, main_actor_record->byte_174() & MainByte174::bit_04),
            OR(0x80122724, 6, progress_800BF89E & blocking_bit))
            return done();
        BLOCK(0x8012273C, 2);
        CALL(resident_8005308C(self), 0x80122744, 2);
        if (!test_passed) return done();
        BLOCK(0x8012274C, 5);
        self->interaction_byte() = interaction_value;
        a1 = self->x();
        a2 = self->z();
        CALL(resident_800782B0(main_actor_record->position(), a1, a2), 0x80122760, 5);
        CALL(resident_turn_direction(result_800782B0, main_actor_record->half_140(), 0), 0x80122774, 3);
        main_actor_record->byte_147() = turn_result;
        return leave_to_callee(resident_80055284(main_actor_record), 0x80122780);
    }
}

Answer run() {
    constexpr int call_choice_6 = 6, call_choice_15 = 15;  // of scratch_1F800207: the per-frame call
    constexpr Int ended{v0}, scratch_value{v1};

    SECTION(0x801226B4) {
        BLOCK(0x801226B4, 4);
        if (is_following_index()) RUN(0x801226C4, 0x80122774, follow_and_interact());
        BLOCK(0x80122780, 4);
        if (!self->byte_05()) {
            BLOCK(0x80122790, 2);
            CALL(sequence_routine(self), 0x80122798, 2);
            if (ended) {
                BLOCK(0x801227A0, 4);
                ++self->byte_05();
            }
        }
        JOIN(0x801227B0, 7);
        scratch_value = scratch_1F800207;
        if (scratch_value == call_choice_6 || scratch_value == call_choice_15) {
            BLOCK(0x801227CC, 4);
            CALL(set_and_call_80077EBC(self->byte_01(), self), 0x801227DC, 2);
        } else {
            BLOCK(0x801227E4, 2);
            CALL(resident_8007778C(self), 0x801227EC);
        }
        BLOCK(0x801227EC, 4);
        if (self->byte_01()) {
            BLOCK(0x801227FC, 2);
            CALL(resident_800517F8(self), 0x80122804);
        }
        BLOCK(0x80122804, 3);
        self->interaction_condition() = 0;
        self->interaction_byte() = 0;
        return done();
    }
}

Answer flag_bit_object() {
    constexpr Int main_state{v1};

    ROUTINE(0x80122544, 9) {
        frame.open();
        self = a0, s1 = 1;
        main_state = self->main_state();
        RUN(0x80122568, 0x80122590, section::pass_short_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) RUN(0x80122598, 0x8012269C, set_up());
        WHEN(FlagBitState::frame_step) RUN(0x801226B4, 0x80122804, run());
        WHEN(Life::hand_over) {
            BLOCK(0x80122810, 2);
            CALL(resident_8007A624(self), 0x80122818);
        }
        BLOCK(0x80122818, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80122280, sequence_routine_body());
BODY(stage_a, func_80122544, flag_bit_object());
