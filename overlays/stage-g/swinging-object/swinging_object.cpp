// An object that swings two of its angles back and forth for a timed period each time it is triggered; at the end of
// the period, by the count at 0x800BFA04, it either waits again or swings further, moves along -y, then along -x, then
// along +y until func_8010A868 answers nonzero, makes its effect calls and ends. Its other variants only make the
// per-frame calls.
#include "game/camera.h"
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/progress.h"
#include "game/stage-f/support.h"
#include "game/stage-g/objects.h"
#include "game/stage_objects.h"
#include "game/transform.h"

namespace stage_g::swinging_object {
namespace {

/// The steps of the swinging variants, in the order in which they hand over.
enum Step : u8 { waiting, swinging, swinging_out, moving_minus_y, moving_minus_x, moving_plus_y, counting_down };

constexpr u8 resident_80051B70_a1 = 12, swinging_a2 = 52, per_frame_a2 = 51;
constexpr u8 link_byte_3F = 236;
constexpr u8 bit_0x04 = 0x04;  // of the flag bits +0x0D, set at set-up
constexpr s16 speed_54_start = 24, speed_58_start = 32;
// the four size values from +0x80
constexpr s16 size_value_80_start = 100, size_value_82_start = 200, size_value_84_start = 60, size_value_86_start = 120;
constexpr s16 bound_54 = 96, minus_y_bound_54 = 128, swing_out_bound = 224;
/// The swing limits and the timer: with a count of 1, and with any other count.
constexpr s16 count_1_lower = -224, count_1_upper = 192, other_lower = -280, other_upper = 224;
constexpr s16 count_1_frames = 50, other_frames = 40, countdown_frames = 5;
constexpr s16 swing_out_end = -279, minus_y_end = -1023, minus_x_end = -2047;
constexpr s32 minus_y_step = s32(0xFFFDA000), minus_x_step = s32(0xFFF60000);
constexpr u16 plus_y_step = 16;
constexpr u8 resident_80074590_a0 = 0x89, effect_call = 12, effect_call_8B = 0x8B, effect_call_74 = 0x74;
constexpr u8 resident_80040B48_a0 = 0x49;
constexpr u16 effect_a2 = 0x980;
constexpr u8 effect_a3 = 21;

/// Values of progress_800BFA04: with 1 the sequence restarts at the wait step when the period ends, with 2 the swing
/// makes the vector call pair every frame.
constexpr u8 restarting_count = 1, pair_every_frame = 2;

constexpr Table<u32> steps{0x801096C0};
constexpr Table<u16> vector_halves{0x8012A158};  // the integer halves of the vector that the call pair hands on
constexpr LocalTable<u16> vector{0x10};          // three 16.16 words, of which only the upper halves are written

constexpr Routine swing_worker{0x8011A410};

/// The record that the object links to at +0xC0: the set-up writes its byte +0x3F, step 5 hands on its word +0x40.
struct LinkTarget : Record {
    FIELD(u8, byte_3F, 0x3F)
    FIELD(u32, word_40, 0x40)
};

struct SwingingObject : Actor {
    FIELD(u8, worker_step, 0x05)   // a Step
    FIELD(u8, trigger_byte, 0x2B)  // Actor::event, used as a trigger: step 0 waits for it
    FIELD(s16, speed_54, 0x48)
    FIELD(s16, speed_58, 0x4C)
    FIELD(s16, angle_54, 0x54)  // Actor::rotation_x and rotation_z, known here only as angles
    FIELD(s16, angle_58, 0x58)
    FIELD(s16, lower_limit_58, 0x60)
    FIELD(s16, upper_limit_58, 0x62)
    FIELD(Ptr<LinkTarget>, link, 0xC0)
};

constexpr Ref<SwingingObject> self{s0};

/// The set-up of the swinging variants, once resident_80051B70 answers 0.
void set_up_swing() {
    const u8 flags = self->flags_0D();
    const Ptr<LinkTarget> link = self->link();
    self->flags_0D() = flags | bit_0x04;
    link->byte_3F() = link_byte_3F;
    self->kind_active_byte() = 1;
    self->size_value_80() = size_value_80_start;
    self->size_value_82() = size_value_82_start;
    self->size_value_84() = size_value_84_start;
    self->size_value_86() = size_value_86_start;
    self->speed_54() = speed_54_start;
    v0 = speed_58_start;
    self->angle_54() = 0;
    self->heading() = 0;
    self->angle_58() = 0;
    self->trigger_byte() = 0;
    self->speed_58() = speed_58_start;
}

/// The set-up of variants 1 and 2, which only make the per-frame calls.
void set_up_per_frame_variants() {
    self->kind_active_byte() = 2;
    self->angle_54() = 0;
    self->heading() = 0;
    self->angle_58() = 0;
}

/// The vector call pair: resident_8006CBA8 with the position, then resident_8006CEC4 with the fixed vector. Blocks
/// from the return of the first call on.
Answer vector_call_pair() {
    SECTION(0) {
        CALL(resident_8006CBA8(self->position()), 0x00, 13);
        {
            const u16 x = vector_halves[0], y = vector_halves[1], z = vector_halves[2];
            a3 = y;
            vector[1] = x;
            vector[3] = y;
            vector[5] = z;
        }
        return leave_to_callee(resident_8006CEC4(scratch_1F8000D0, vector, 0), 0x34);
    }
}

/// Advances both angles; the angle_54 speed turns back at the angle_54 bound. Blocks from the negation of the angle_54
/// on.
Answer swing_both(s16 bound) {
    constexpr Int magnitude{v0};
    SECTION(0) {
        {
            const u16 angle_58 = self->angle_58(), step_58 = self->speed_58();
            const u16 angle_54 = self->angle_54(), step_54 = self->speed_54();
            self->angle_54() = angle_54 + step_54;
            magnitude = s16(angle_54 + step_54);
            a0 = u16(angle_58 + step_58);
        }
        if (s32(magnitude) < 0) {
            BLOCK(0x00, 1);
            magnitude = -s32(magnitude);
        }
        JOIN(0x04, 3);
        self->angle_58() = a0;
        if (s32(magnitude) < bound) return done();
        BLOCK(0x10, 4);
        self->speed_54() = -self->speed_54();
        return done();
    }
}

/// The worker of the swinging variants, run each frame that resident_8007778C answers nonzero.
Answer swing_worker_body() {
    constexpr Frame frame{48, 32, s0, ra, s1};
    constexpr Int step{v1}, timer_value{v0}, progress{s1};
    constexpr Var<s16> angle_58{v1};

    STORES(0x8011A414, 0x8011A41C, 0x8011A424, 0x8011A480, 0x8011A488, 0x8011A4C8, 0x8011A4CC, 0x8011A4D4, 0x8011A4DC,
           0x8011A4E4, 0x8011A4EC, 0x8011A504, 0x8011A508, 0x8011A514, 0x8011A538, 0x8011A558, 0x8011A568, 0x8011A5A4,
           0x8011A5B4, 0x8011A5FC, 0x8011A600, 0x8011A608, 0x8011A62C, 0x8011A630, 0x8011A638, 0x8011A640, 0x8011A654,
           0x8011A658, 0x8011A674, 0x8011A690, 0x8011A6B0, 0x8011A6C0, 0x8011A6E4, 0x8011A71C, 0x8011A740, 0x8011A750,
           0x8011A784, 0x8011A79C, 0x8011A7BC, 0x8011A834, 0x8011A840, 0x8011A844, 0x8011A850, 0x8011A860, 0x8011A870,
           0x8011A8A8, 0x8011A8AC, 0x8011A8B4);
    ROUTINE(0x8011A410, 6) {
        frame.open();
        self = a0;
        CALL(resident_8007778C(self), 0x8011A428, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x8011A430, 5);
        if (u32(step = self->worker_step()) >= 7) goto tail;
        BLOCK(0x8011A444, 7);
        JUMP(steps[step])
        CASE(0x8011A460, 4) {
            if (self->trigger_byte() == 0) goto tail;
            BLOCK(0x8011A470, 4);
            if (progress_800BFA04 == restarting_count) {
                BLOCK(0x8011A480, 5);
                self->lower_limit_58() = count_1_lower;
                self->upper_limit_58() = count_1_upper;
                timer_value = count_1_frames;
                goto start_swing;
            }
            BLOCK(0x8011A494, 2);
            CALL(resident_8006E1C0(stage_objects::a0_8), 0x8011A49C, 2);
            RUN(0x8011A4A4, 0x8011A4A4, vector_call_pair());
            BLOCK(0x8011A4D8, 5);
            self->lower_limit_58() = other_lower;
            self->upper_limit_58() = other_upper;
            timer_value = other_frames;
        start_swing:
            JOIN(0x8011A4EC, 11);
            self->timer() = timer_value;
            {
                const u8 next = self->worker_step() + 1;
                self->kind_active_byte() = 2;
                self->trigger_byte() = 0;
                self->worker_step() = next;
            }
            CALL(resident_80074590(resident_80074590_a0, 0, 0), 0x8011A518, 2);
            goto tail;
        }
        CASE(0x8011A520, 11) {
            RUN(0x8011A54C, 0x8011A55C, swing_both(bound_54));
            JOIN(0x8011A56C, 6);
            angle_58 = self->angle_58();  // read once for both limits
            if (!(self->lower_limit_58() < angle_58)) goto turn_58;
            BLOCK(0x8011A584, 5);
            if (angle_58 < self->upper_limit_58()) goto count_down;
        turn_58:
            BLOCK(0x8011A598, 4);
            self->speed_58() = -self->speed_58();
        count_down:
            JOIN(0x8011A5A8, 10);
            self->timer() = u16(self->timer()) - 1;
            progress = area_number.address;
            if (progress_800BFA04 != pair_every_frame) goto timed;
            BLOCK(0x8011A5D0, 2);
            RUN(0x8011A5D8, 0x8011A5D8, vector_call_pair());
        timed:
            BLOCK(0x8011A60C, 4);
            if (self->timer() > 0) goto tail;
            BLOCK(0x8011A61C, 4);
            if (progress_800BFA04 == restarting_count) {
                BLOCK(0x8011A62C, 4);
                self->kind_active_byte() = 1;
                self->angle_54() = 0;
                self->angle_58() = 0;
                CALL(resident_80042310(), 0x8011A63C, 2);
                self->worker_step() = waiting;
                goto counted;
            }
            BLOCK(0x8011A644, 6);
            {
                const s16 speed = self->speed_58();
                const u8 next = self->worker_step() + 1;
                self->speed_58() = speed * 2;
                self->worker_step() = next;
            }
        counted:
            JOIN(0x8011A65C, 7);
            progress_800BFA04 = progress_800BFA04 + 1;
            goto tail;
        }
        CASE(0x8011A678, 11) {
            RUN(0x8011A6A4, 0x8011A6B4, swing_both(bound_54));
            JOIN(0x8011A6C4, 5);
            if (self->angle_58() >= swing_out_bound) {
                BLOCK(0x8011A6D8, 4);
                self->speed_58() = -self->speed_58();
            }
            JOIN(0x8011A6E8, 5);
            if (self->angle_58() >= swing_out_end) goto call_pair;
            BLOCK(0x8011A6FC, 3);
            goto next_step;
        }
        CASE(0x8011A708, 11) {
            a0 = minus_y_step;
            {
                const u16 angle_58 = self->angle_58(), step_58 = self->speed_58();
                self->angle_58() = angle_58 + step_58;
            }
            v1 = self->fine_y();
            v0 = s16(self->angle_54());
            if (s32(v0) < 0) {
                BLOCK(0x8011A734, 1);
                v0 = -s32(v0);
            }
            JOIN(0x8011A738, 3);
            self->fine_y() = s32(v1) + s32(a0);
            if (s32(v0) >= minus_y_bound_54) {
                BLOCK(0x8011A744, 4);
                self->speed_54() = -self->speed_54();
            }
            JOIN(0x8011A754, 5);
            if (self->angle_58() >= minus_y_end) goto call_pair;
            BLOCK(0x8011A768, 3);
            goto next_step;
        }
        CASE(0x8011A774, 11) {
            {
                const u16 angle_58 = self->angle_58(), step_58 = self->speed_58();
                self->angle_58() = v0 = s16(angle_58 + step_58);
            }
            self->fine_x() = self->fine_x() + minus_x_step;
            if (s32(v0) >= minus_x_end) goto call_pair;
            BLOCK(0x8011A7A0, 3);
            goto next_step;
        }
        CASE(0x8011A7AC, 5) {
            self->y() = u16(self->y()) + plus_y_step;
            CALL(stage_g::grid_ground_probe(self), 0x8011A7C0, 2);
            a1 = word(self->position());
            if (v0 == 0) goto call_pair;
            BLOCK(0x8011A7C8, 5);
            CALL(resident_80027144(self->link()->word_40(), self->position(), effect_a2, effect_a3), 0x8011A7DC, 4);
            CALL(resident_80074590(effect_call, 0, 0), 0x8011A7EC, 5);
            CALL(resident_800521F4(0, 0x81, 0, 4), 0x8011A800, 4);
            CALL(resident_80074590(effect_call_8B, 0, 0), 0x8011A810, 4);
            CALL(resident_80074590(effect_call_74, 0, 0), 0x8011A820, 11);
            progress_800BFA04 = progress_800BFA04 + 1;
            {
                const u8 current_step = self->worker_step();
                self->byte_08() = 0;
                self->timer() = countdown_frames;
                v0 = current_step;
            }
            goto store_next;
        }
        CASE(0x8011A854, 7) {
            self->timer() = v0 = s16(u16(self->timer()) - 1);
            if (s32(v0) > 0) goto call_pair;
            BLOCK(0x8011A870, 3);
            self->lifecycle_byte() = Life::ending;
            CALL(resident_80040B48(resident_80040B48_a0), 0x8011A87C);
            goto call_pair;
        }
        END_JUMP

    next_step:
        v0 = self->worker_step();
    store_next:
        JOIN(0x8011A84C, 2);
        self->worker_step() = v0 + 1;
    call_pair:
        BLOCK(0x8011A87C, 2);
        RUN(0x8011A884, 0x8011A884, vector_call_pair());
    tail:
        BLOCK(0x8011A8B8, 2);
        CALL(resident_800517F8(self), 0x8011A8C0);
    finish:
        BLOCK(0x8011A8C0, 5);
        return frame.ret();
    }
}

/// The class's life: set-up by variant, then the worker or the per-frame calls, and the hand-over to resident_8007A624
/// at the end.
Answer swinging_object_driver() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int life{v1}, variant{v1}, running_variant{a0};

    STORES(0x8011A8D8, 0x8011A8E0, 0x8011A938, 0x8011A984, 0x8011A98C, 0x8011A994, 0x8011A99C, 0x8011A9A4, 0x8011A9AC,
           0x8011A9B4, 0x8011A9BC, 0x8011A9C4, 0x8011A9C8, 0x8011A9CC, 0x8011A9D0, 0x8011A9D8, 0x8011A9F0, 0x8011A9F4,
           0x8011A9F8, 0x8011AA00, 0x8011AA54, 0x8011AA84, 0x8011AA8C);
    ROUTINE(0x8011A8D4, 8) {
        frame.open();
        self = a0;
        life = self->lifecycle_byte();
        a0 = 1;
        v0 = u32(life) < 2;
        RUN(0x8011A8F4, 0x8011A920, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) {
            BLOCK(0x8011A928, 5);
            variant = self->variant();
            self->lifecycle_byte() = Life::running;  // on every path, so the set-up runs once
            if (u32(variant) >= 3) {
                BLOCK(0x8011A954, 3);
                v0 = 3;
                if (variant != 3) goto finish;
                goto swinging_set_up;
            }
            BLOCK(0x8011A93C, 2);
            a1 = resident_80051B70_a1;
            if (variant != 0) goto per_frame_set_up;
            BLOCK(0x8011A944, 2);
            PASS(0x8011A94C, 2, variant != 0);
            if (variant != 0) goto finish;
        swinging_set_up:
            BLOCK(0x8011A960, 4);
            CALL(resident_80051B70(self, resident_80051B70_a1, swinging_a2), 0x8011A970, 2);
            if (v0 != 0) goto finish;
            BLOCK(0x8011A978, 25);
            set_up_swing();
            goto finish;
        per_frame_set_up:
            BLOCK(0x8011A9DC, 3);
            CALL(resident_80051B70(self, a1, per_frame_a2), 0x8011A9E8, 2);
            if (v0 != 0) goto finish;
            BLOCK(0x8011A9F0, 5);
            set_up_per_frame_variants();
            goto finish;
        }
        WHEN(Life::running) {
            BLOCK(0x8011AA04, 4);
            running_variant = self->variant();
            v0 = u32(running_variant) < 2;
            RUN(0x8011AA14, 0x8011AA38, section::pass_tree_of_three(running_variant));
            SELECT(running_variant)
            WHEN(0) goto swing;
            WHEN(1) goto variant_1_per_frame;
            WHEN(2) goto variant_2_per_frame;
            WHEN(3) {
                BLOCK(0x8011AA40, 4);
                if (progress_800BF816 == 0) {
                    BLOCK(0x8011AA50, 2);
                    self->lifecycle_byte() = running_variant;  // 3: ending
                    goto finish;
                }
                goto swing;
            }
            else goto finish;
        swing:
            BLOCK(0x8011AA58, 2);
            CALL(swing_worker(self), 0x8011AA60, 2);
            goto finish;
        variant_1_per_frame:
            BLOCK(0x8011AA68, 5);
            if (progress_800BF816 == 0) {
                BLOCK(0x8011AA7C, 3);
                self->lifecycle_byte() = Life::ending;
                goto finish;
            }
            v0 = 1;
            goto set_byte_01;
        variant_2_per_frame:
            BLOCK(0x8011AA88, 1);
            v0 = 1;
        set_byte_01:
            JOIN(0x8011AA8C, 3);
            self->byte_01() = v0;
            CALL(resident_80077EBC(self), 0x8011AA98, 2);
            CALL(resident_800517F8(self), 0x8011AAA0, 2);
            goto finish;
        }
        WHEN(Life::ending) {
            BLOCK(0x8011AAA8, 2);
            CALL(resident_8007A624(self), 0x8011AAB0);
        }
    finish:
        BLOCK(0x8011AAB0, 4);
        return frame.ret();
    }
}

/// The set-up of the swinging variants as a routine of its own; it leaves the lifecycle byte alone.
Answer set_up_swinging() {
    constexpr Frame frame{24, 16, s0, ra};

    STORES(0x8011AB38, 0x8011AB44, 0x8011AB64, 0x8011AB6C, 0x8011AB74, 0x8011AB7C, 0x8011AB84, 0x8011AB8C, 0x8011AB94,
           0x8011AB9C, 0x8011ABA4, 0x8011ABA8, 0x8011ABAC, 0x8011ABB0, 0x8011ABB4);
    ROUTINE(0x8011AB34, 7) {
        frame.open();
        self = a0;
        CALL(resident_80051B70(self, resident_80051B70_a1, swinging_a2), 0x8011AB50, 2);
        if (v0 != 0) goto finish;
        BLOCK(0x8011AB58, 24);
        set_up_swing();
    finish:
        JOIN(0x8011ABB8, 4);
        return frame.ret();
    }
}

/// The set-up of variants 1 and 2 as a routine of its own; it leaves the lifecycle byte alone.
Answer set_up_per_frame_alone() {
    constexpr Frame frame{24, 16, s0, ra};

    STORES(0x8011ABCC, 0x8011ABD8, 0x8011ABEC, 0x8011ABF0, 0x8011ABF4, 0x8011ABF8);
    ROUTINE(0x8011ABC8, 7) {
        frame.open();
        self = a0;
        CALL(resident_80051B70(self, resident_80051B70_a1, per_frame_a2), 0x8011ABE4, 2);
        {
            const bool answered_nonzero = v0 != 0;
            v0 = 2;
            if (answered_nonzero) goto finish;
        }
        BLOCK(0x8011ABEC, 4);
        set_up_per_frame_variants();
    finish:
        JOIN(0x8011ABFC, 4);
        return frame.ret();
    }
}

/// The running frame of variants 1 and 2 as a routine of its own.
Answer run_per_frame_alone() {
    constexpr Frame frame{24, 16, s0, ra};

    STORES(0x8011AC10, 0x8011AC1C, 0x8011AC24);
    ROUTINE(0x8011AC0C, 7) {
        frame.open();
        self = a0;
        v0 = 1;
        self->byte_01() = 1;
        CALL(resident_80077EBC(self), 0x8011AC28, 2);
        CALL(resident_800517F8(self), 0x8011AC30, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::swinging_object

BODY(stage_g, func_8011A410, stage_g::swinging_object::swing_worker_body());
BODY(stage_g, func_8011A8D4, stage_g::swinging_object::swinging_object_driver());
BODY(stage_g, func_8011AB34, stage_g::swinging_object::set_up_swinging());
BODY(stage_g, func_8011ABC8, stage_g::swinging_object::set_up_per_frame_alone());
BODY(stage_g, func_8011AC0C, stage_g::swinging_object::run_per_frame_alone());
