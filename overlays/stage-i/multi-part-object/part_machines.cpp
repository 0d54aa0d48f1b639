// The three machines of the multi-part object's main instance. The +5 machine drives part 1 when progress_800BF871 is
// 0, then waits in step 3 for main_actor's u16 +0x6A (0x20 in its high byte, none of its low five bits) with its u8
// +0x17B at 0, which makes the progress writes, or for the byte at 0x800BFA28 at 2; the +6 and +7 machines drive parts
// 2 and 3 once progress_800BF818 is 1 and progress_800BF850 selects them.
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage_objects.h"
#include "overlays/stage-i/multi-part-object/multi_part_object.h"

namespace stage_i::multi_part_object {
namespace {

/// Steps of the +5 machine, numbered in the order of their cases; 7 stops it.
enum Machine5Step : u8 { step_0, step_1, step_2, step_3, step_4, step_5, step_6, stopped };
/// Steps of the +6 and +7 machines (two steps): 0 until progress_800BF818 is 1 and progress_800BF850 holds the
/// machine's value, 1 until resident_8007302C answers nonzero for its part; other values leave it idle.
enum Machine6And7Step : u8 { two_step_0, two_step_1, idle };

constexpr Table<u32> machine_5_cases{0x801092A4};

/// The main actor's u16 +0x6A that makes the writes: 0x20 in the high byte, none of the low five bits.
constexpr u16 high_byte_mask = 0xFF00, trigger_high_byte = 0x2000, low_five_bits = 0x1F;
/// What the writes store in object_gate_byte, 0x1F800236, 0x800BF839, 0x800BF80F and the u16 0x800BF83A.
constexpr u8 gate_value = 2, value_236 = 1, value_839 = 1, value_80F = 2;
constexpr u16 value_83A = 9;
constexpr s32 machine_call_a0 = 0x17, machine_call_a2 = 15;
/// What the game leaves in a3 for the calls of resident_80074590 of the writes and of the +7 machine.
constexpr s32 writes_call_a3 = 2, machine_7_call_a3 = 1;
constexpr s16 step_1_count = 15, step_6_count = 60, part_0A_value = -768;
constexpr u8 value_A28_2 = 2, value_A28_3 = 3;
/// The values of progress_800BF850 for which step 0 of the +6 and +7 machines goes on.
constexpr s32 machine_6_value_850 = 1, machine_7_value_850 = 2;

constexpr Ref<MultiPartObject> self{s0};
constexpr Ref<MainActor> main{a1};
constexpr Int half_6A{v1}, answer{v0};

/// Counts +0x40 down; true when the new value, as s16, equals -1.
bool count_expired() { return s16(--self->frame_counter()) == -1; }

bool high_byte_matches() { return (half_6A & high_byte_mask) == trigger_high_byte; }

void make_progress_writes() {
    self->byte_46() = 1;
    ++self->machine_5_step();
    object_gate_byte = gate_value;
    scratch_1F800236 = value_236;
    progress_800BF839 = value_839;
    progress_800BF80F = value_80F;
    progress_800BF83A = value_83A;
}

/// A machine's call of resident_80074590, with the a3 that the game leaves for it.
Call machine_call(s32 in_a3) { return resident_80074590(machine_call_a0, 0, machine_call_a2, in_a3); }
Call machine_call() { return resident_80074590(machine_call_a0, 0, machine_call_a2); }

/// a0: the object. One step of each machine.
Answer run_machines() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80110D40, 10) {
        frame.open();
        self = a0;
        main = main_actor;
        if (self->machine_5_step() >= stopped) goto machine_6;
        BLOCK(0x80110D68, 7);
        JUMP(machine_5_cases[self->machine_5_step()])
        CASE(0x80110D84, 5) {
            if (progress_800BF871 != 0) {
                BLOCK(0x80110DC8, 2);
                self->machine_5_step() = step_3;
                goto machine_6;
            }
            BLOCK(0x80110D98, 10);
            self->frame_counter() = step_1_count;
            self->byte_46() = 1;
            ++self->machine_5_step();
            CALL(resident_80072FE0(self, self->part(part_1)), 0x80110DC0, 2);
            goto machine_6;
        }
        CASE(0x80110DD0, 8) {
            if (!count_expired()) goto machine_6;
            BLOCK(0x80110DF0, 3);
            ++self->machine_5_step();
            goto machine_6;
        }
        CASE(0x80110DFC, 3) {
            CALL(resident_80073194(self, self->part(part_1)), 0x80110E08, 2);
            if (answer == 0) goto machine_6;
            BLOCK(0x80110E10, 3);
            ++self->machine_5_step();
            goto machine_6;
        }
        CASE(0x80110E1C, 6) {
            half_6A = main->half_6A();
            IF (high_byte_matches(), AND(0x80110E34, 3, (half_6A & low_five_bits) == 0),
                AND(0x80110E40, 4, main->byte_17B() == 0)) {
                BLOCK(0x80110E50, 20);
                make_progress_writes();
                CALL(machine_call(writes_call_a3), 0x80110EA0, 2);
                goto machine_6;
            }
            BLOCK(0x80110EA8, 4);
            if (progress_800BFA28 != value_A28_2) goto machine_6;
            BLOCK(0x80110EB8, 5);
            self->machine_5_step() = step_5;
            self->part(part_1)->half_0A() = part_0A_value;
            goto machine_6;
        }
        CASE(0x80110ECC, 3) {
            CALL(resident_8007302C(self, self->part(part_1)), 0x80110ED8, 2);
            if (answer == 0) goto machine_6;
            BLOCK(0x80110EE0, 3);
            ++self->machine_5_step();
            goto machine_6;
        }
        CASE(0x80110EEC, 6) {
            if (progress_800BFA28 < value_A28_3) goto machine_6;
            BLOCK(0x80110F04, 3);
            self->frame_counter() = step_6_count;
            JOIN(0x80110F10, 2);
            ++self->machine_5_step();
            goto machine_6;
        }
        CASE(0x80110F18, 8) {
            if (!count_expired()) goto machine_6;
            BLOCK(0x80110F38, 3);
            self->machine_5_step() = step_3;
            self->part(part_1)->half_0A() = 0;
        }
        END_JUMP

    machine_6:
        JOIN(0x80110F44, 4);
        if (self->machine_6_step() == two_step_1) goto machine_6_step_1;
        BLOCK(0x80110F54, 2);
        if (self->machine_6_step() == two_step_0) goto machine_6_step_0;
        BLOCK(0x80110F5C, 2);
        goto machine_7;
    machine_6_step_0:
        BLOCK(0x80110F64, 6);
        if (progress_800BF818 != 1) goto machine_7;
        BLOCK(0x80110F7C, 4);
        if (progress_800BF850 != machine_6_value_850) goto machine_7;
        BLOCK(0x80110F8C, 5);
        self->machine_6_step() = two_step_1;
        self->byte_46() = 0;
        CALL(machine_call(), 0x80110FA0, 2);
        goto machine_7;
    machine_6_step_1:
        BLOCK(0x80110FA8, 3);
        CALL(resident_8007302C(self, self->part(part_2)), 0x80110FB4, 2);
        if (answer == 0) goto machine_7;
        BLOCK(0x80110FBC, 6);
        ++self->machine_6_step();
        progress_800BF818 = 0;

    machine_7:
        JOIN(0x80110FD4, 4);
        if (self->machine_7_step() == two_step_1) goto machine_7_step_1;
        BLOCK(0x80110FE4, 2);
        if (self->machine_7_step() == two_step_0) goto machine_7_step_0;
        BLOCK(0x80110FEC, 2);
        goto finish;
    machine_7_step_0:
        BLOCK(0x80110FF4, 6);
        if (progress_800BF818 != 1) goto finish;
        BLOCK(0x8011100C, 4);
        if (progress_800BF850 != machine_7_value_850) goto finish;
        BLOCK(0x8011101C, 5);
        self->machine_7_step() = two_step_1;
        self->byte_46() = 0;
        CALL(machine_call(machine_7_call_a3), 0x80111030, 2);
        goto finish;
    machine_7_step_1:
        BLOCK(0x80111038, 3);
        CALL(resident_8007302C(self, self->part(part_3)), 0x80111044, 2);
        if (answer == 0) goto finish;
        BLOCK(0x8011104C, 6);
        ++self->machine_7_step();
        progress_800BF818 = 0;

    finish:
        JOIN(0x80111064, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::multi_part_object

BODY(stage_i, func_80110D40, stage_i::multi_part_object::run_machines());
