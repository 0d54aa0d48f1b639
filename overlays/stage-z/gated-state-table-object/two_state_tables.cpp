// Installs two state tables one after the other and steps the record between them; answers 1 once the second has
// run out.
#include "game/compare_tree.h"
#include "game/game.h"

namespace {

// Each call handles one sub-state, kept in the record between calls, and answers 0 except when the
// second table is found run out. That call also puts the sub-state back to 0, so a further call
// would install the first table again.
enum SubState { set_up, stepping_first, stepping_second };

constexpr Address table_80141AF8 = 0x80141AF8, first_table = 0x8013C748, second_table = 0x8013C83C;
constexpr u8 run_out = 255;  // in the sequence status +0x70: moves the sequence on

constexpr Ref<Actor> self{s1};
constexpr Int sub_state{s0}, one{s2};

Answer run_two_table_sequence() {
    constexpr Frame frame{32, 16, s1, s2, s0, ra};
    constexpr Int answer{v0};

    ROUTINE(0x801145F0, 11) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        one = 1;
        if (sub_state == stepping_first) {
            BLOCK(0x80114664, 2);
            CALL(resident_80041098(self), 0x8011466C, 4);
            if (self->sequence_status() != run_out) goto not_yet;
            BLOCK(0x8011467C, 6);
            CALL(resident_object_set_state_table(self, table_80141AF8, second_table), 0x80114694, 5);
            v0 = self->sub_state();
            // The register holds 1 in this branch, so the status no longer reads 255 and the next
            // sub-state does not take the first table's end for its own.
            self->sequence_status() = sub_state;
            // Counts on from the byte as read after the table call, not from the register: 1
            // becomes 2.
            self->sub_state() = v0 + 1;
            goto not_yet;
        }
        BLOCK(0x8011461C, 3);
        if (sub_state == stepping_second) {
            BLOCK(0x801146A8, 2);
            CALL(resident_80041098(self), 0x801146B0, 4);
            if (self->sequence_status() != run_out) goto not_yet;
            BLOCK(0x801146C0, 3);
            self->sub_state() = set_up;
            answer = 1;
            goto finish;
        }
        BLOCK(0x80114628, 2);
        // A sub-state above 2 changes nothing and answers 0.
        if (sub_state != set_up) goto not_yet;
        BLOCK(0x80114630, 11);
        self->sub_state() = one;
        CALL(resident_object_set_state_table(self, table_80141AF8, first_table), 0x8011465C, 2);
        self->sequence_status() = one;
    not_yet:
        BLOCK(0x801146CC, 1);
        answer = 0;
    finish:
        JOIN(0x801146D0, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_801145F0, run_two_table_sequence());
