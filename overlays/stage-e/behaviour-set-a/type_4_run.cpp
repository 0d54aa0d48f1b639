// The type-4 object's run routine: sequence_selector picks one step of its sequences, or its part update.
#include "overlays/stage-e/behaviour-set-a/type_4.h"

namespace stage_e::set_a {
namespace {

// One table jump per call chooses the sequence, and the cases differ in what follows it. The carry
// and approach_b go on to the shared byte_01 step, which one table target also enters directly,
// with no sequence run. approach_a skips that step, since it makes the resident_800517F8 call
// itself when its own test allows.
constexpr Table<u32> type_4_cases{0x801097A4};
constexpr Routine approach_a{0x80114738}, type_4_carry{0x80114500}, approach_b{0x80114A28};
constexpr u8 type_4_case_count = 6;

Answer run_type_4_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<TypeFourObject> self{s0};
    constexpr Var<u8> sequence{v1};

    ROUTINE(0x80114D50, 10) {
        frame.open();
        self = a0;
        sequence = sequence_selector;
        // A selector of 6 or more would read past the table, so nothing is done for it.
        if (sequence >= type_4_case_count) goto done;
        BLOCK(0x80114D78, 6);
        JUMP(type_4_cases[u32(sequence)], v0)
        CASE(0x80114D90, 2) {
            CALL(approach_a(self), 0x80114D98, 6);
            // After each step of approach_a the main actor's z is held to the limit at which the
            // carry's first state waits.
            if (main_actor->z() < main_actor_z_limit) goto done;
            BLOCK(0x80114DB0, 3);
            main_actor->z() = main_actor_z_limit;
            goto done;
        }
        CASE(0x80114DBC, 2) {
            CALL(type_4_carry(self), 0x80114DC4, 2);
            goto byte_01_step;
        }
        CASE(0x80114DCC, 2) {
            CALL(approach_b(self), 0x80114DD4);
        }
        ALSO(0x80114DD4);
        CASE(0x80114DE8, 4) {
            RUN(0x80114DF8, 0x80114E38, update_type_4_parts(self, 2));
            // Clearing the selector makes the part update run once per request.
            sequence_selector = 0;
            goto done;
        }
        END_JUMP
    byte_01_step:
        BLOCK(0x80114DD4, 2);
        CALL(resident_800517F8(self), 0x80114DDC, 3);
        self->byte_01() = 1;
    done:
        JOIN(0x80114E40, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::set_a

BODY(stage_e, func_80114D50, stage_e::set_a::run_type_4_body());
