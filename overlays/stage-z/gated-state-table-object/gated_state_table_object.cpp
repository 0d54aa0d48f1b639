// A progress-gated state-table object: while a progress bit is clear it installs two state tables each time its byte
// +0x2B reads 3, the second of which two progress bytes choose; once the bit is set it installs the first table and
// then the sequence phase's second one, one after the other, and goes to its final state.
#include "game/compare_tree.h"
#include "game/game.h"

namespace {

struct StateTableObject : Actor {
    FIELD(u8, phase, 0x05)  // Phase
};

enum Phase { waiting, sequence };
enum SubState { sub_state_0, stepping_first, stepping_second };

constexpr u8 starts_sequence = 3;  // in byte +0x2B
constexpr u8 set_up_kind = 9;      // in the kind/active byte
/// The sequence status +0x70: 1 after every table set-up; a table has run out when it reads 255.
constexpr u8 after_set_up = 1, run_out = 255;
constexpr u8 set_up_byte_0B = 15;
constexpr int resident_800519E0_a1 = 13, resource_entry_34 = 34, resource_entry_35 = 35;
constexpr Address table_8013BA8C = 0x8013BA8C, table_80141AF8 = 0x80141AF8;
constexpr Address first_table = 0x8013C748, second_table = 0x8013C83C;
/// The waiting phase's second tables: progress_800BF924 clear; it set and progress_800BFB18 clear; both set.
constexpr Address second_when_clear = 0x8013C768, second_when_first_set = 0x8013C7C0, second_when_both_set = 0x8013C810;

constexpr u8 waiting_ends = 0x80;  // in progress_800BF9BF

constexpr Routine waiting_phase{0x801141F8};

constexpr Ref<StateTableObject> self{s0};

Call start_table(Address table) { return resident_object_set_state_table(self, table_80141AF8, table); }

/// Answers 1 on the call on which the second state table has run out.
Answer waiting_phase_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int one{s1}, sub_state{v1}, answer{v0};

    ROUTINE(0x801141F8, 9) {
        frame.open();
        self = a0;
        one = 1;
        sub_state = self->sub_state();
        RUN(0x8011421C, 0x80114240, section::pass_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(sub_state_0) {
            BLOCK(0x80114248, 4);
            if (self->byte_2B() != starts_sequence) goto nothing_yet;
            BLOCK(0x80114258, 3);
            self->sub_state() = one;
            CALL(resident_80042354(1, 1), 0x80114264, 6);
            CALL(start_table(first_table), 0x8011427C, 2);
            self->sequence_status() = one;
        }
        WHEN(stepping_first) {
            BLOCK(0x80114284, 2);
            CALL(resident_80041098(self), 0x8011428C, 4);
            if (self->sequence_status() != run_out) goto nothing_yet;
            BLOCK(0x8011429C, 4);
            if (progress_800BF924 == 0) {
                BLOCK(0x801142AC, 3);
                a2 = second_when_clear;
            } else {
                BLOCK(0x801142B8, 5);
                if (progress_800BFB18 == 0) {
                    BLOCK(0x801142CC, 3);
                    a2 = second_when_first_set;
                } else {
                    BLOCK(0x801142D8, 2);
                    a2 = second_when_both_set;
                }
            }
            JOIN(0x801142E0, 8);
            CALL(start_table(a2), 0x80114300, 5);
            v0 = self->sub_state();  // read before byte +0x70 is stored
            self->sequence_status() = one;
            self->sub_state() = v0 + 1;
        }
        WHEN(stepping_second) {
            BLOCK(0x80114314, 3);
            CALL(resident_80041098(self), 0x80114320, 4);
            if (self->sequence_status() != run_out) goto nothing_yet;
            BLOCK(0x80114330, 3);
            self->sub_state() = sub_state_0;
            answer = 1;
            goto finish;
        }
    nothing_yet:
        BLOCK(0x8011433C, 1);
        answer = 0;
    finish:
        JOIN(0x80114340, 5);
        return frame.ret();
    }
}

Answer set_up() {
    constexpr Int resources{s1};

    SECTION(0x801143B0) {
        BLOCK(0x801143B0, 7);
        resources = resource_ptr_table.address;
        CALL(resident_800519E0(self, resident_800519E0_a1, resource_ptr_table[resource_entry_34], table_8013BA8C),
             0x801143CC, 2);
        if (v0 != 0) return done();  // nonzero: nothing changes
        BLOCK(0x801143D4, 6);
        self->resource() = resource_ptr_table[resource_entry_35];
        CALL(resident_80077C40(self, table_80141AF8, 0), 0x801143EC, 20);
        self->kind_active_byte() = set_up_kind;
        set_halves_80_to_86(self, 150, 300, 128, 256);
        self->byte_2B() = 0;
        self->flag_29() = 0;
        self->entry_number() = 0;
        self->byte_0B() = set_up_byte_0B;
        ++self->lifecycle_byte();
        return done();
    }
}

/// The first state table and then the sequence phase's second one; the sub-state goes on from where the waiting
/// phase left it.
Answer run_sequence() {
    constexpr Int sub_state{v1};

    SECTION(0x80114484) {
        BLOCK(0x80114484, 4);
        sub_state = self->sub_state();
        RUN(0x80114494, 0x801144B4, section::pass_short_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(sub_state_0) {
            BLOCK(0x801144BC, 7);
            self->sub_state() = stepping_first;
            CALL(start_table(first_table), 0x801144D8, 2);
            self->sequence_status() = after_set_up;
        }
        WHEN(stepping_first) {
            BLOCK(0x801144E0, 2);
            CALL(resident_80041098(self), 0x801144E8, 4);
            if (self->sequence_status() == run_out) {
                BLOCK(0x801144F8, 6);
                CALL(start_table(second_table), 0x80114510, 5);
                v0 = self->sub_state();
                self->sequence_status() = v0;
                self->sub_state() = v0 + 1;
            }
        }
        WHEN(stepping_second) {
            BLOCK(0x80114524, 2);
            CALL(resident_80041098(self), 0x8011452C, 4);
            if (self->sequence_status() == run_out) {
                BLOCK(0x8011453C, 4);
                self->sub_state() = sub_state_0;
                self->lifecycle_byte() = Life::final;
            }
        }
        return done();
    }
}

Answer behave() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int life{v1}, phase{v1};

    ROUTINE(0x80114354, 10) {
        frame.open();
        self = a0;
        life = self->lifecycle_byte();
        RUN(0x8011437C, 0x801143A8, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) RUN(0x801143B0, 0x801143EC, set_up());
        WHEN(Life::active) {
            BLOCK(0x8011443C, 4);
            if ((phase = self->phase()) == waiting) {
                BLOCK(0x8011445C, 4);
                if (progress_800BF9BF & waiting_ends) {
                    BLOCK(0x8011446C, 2);
                    self->phase() = sequence;
                } else {
                    BLOCK(0x80114474, 2);
                    CALL(waiting_phase(self), 0x8011447C, 2);
                }
            } else {
                BLOCK(0x8011444C, 2);
                if (phase == sequence) {
                    RUN(0x80114484, 0x8011453C, run_sequence());
                } else {
                    BLOCK(0x80114454, 2);
                }
            }
            BLOCK(0x8011454C, 5);
            CALL(resident_8007778C(self), 0x80114560, 2);
            if (v0 != 0) {
                BLOCK(0x80114568, 2);
                CALL(resident_8004190C(self), 0x80114570, 2);
                CALL(resident_800518FC(self), 0x80114578, 2);
            }
        }
        WHEN(Life::final) {
            BLOCK(0x80114580, 2);
            CALL(resident_8007A624(self), 0x80114588);
        }
        BLOCK(0x80114588, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_801141F8, waiting_phase_body());
BODY(stage_z, func_80114354, behave());
