// The tethered drop actor: once started, and once the stage's progress lets it, it ties itself to the announced partner
// with a tether, is launched with a negative vertical speed that a constant acceleration reverses, bounces once, and
// then drifts in x while turning until it ends together with its tether.
#include "overlays/stage-f/tethered-drop/tethered_drop.h"

#include "game/compare_tree.h"
#include "game/stage_objects.h"

namespace stage_f_tethered_drop {
namespace {

/// Values of TetheredDrop::waiting_sub_state (byte +5).
enum WaitingSubState : u8 { awaiting_start, awaiting_resident_side, releasing = 10 };
/// Values of TetheredDrop::release_step (byte +6), as the step table in overlay data is laid out.
enum ReleaseStep : u8 { attach, extend, hold, flight, drift };
// Bounds the index into release_steps: the step byte is compared with it unsigned, so a value of 5
// or more skips the jump instead of reading past the five entries.
constexpr u8 release_step_count = 5;

constexpr Table<u32> release_steps{0x80109758};
constexpr Routine start_tether{0x8011C340}, track_tether{0x8011C4D0};

constexpr s32 set_up_a1 = 12, set_up_a2 = 54;
constexpr u8 tether_start = 15, tether_arrived = 16, launch = 18;
constexpr s32 call_800440E4_a1 = 193, call_800440E4_a2 = 4, call_80040B48_a0 = 39;
constexpr s16 wait_limit = 200;

// The speed gains 640 before each move, so a launch at -10240 reaches 0 on the sixteenth flight
// frame (-10240 + 16 × 640) and is positive from the seventeenth.
constexpr s32 launch_heading = 3072, launch_half_58 = 4096, launch_speed = -10240, acceleration = 640;
constexpr s32 flight_z_step = 16, lowest_z = 14300, half_58_step = 32, lowest_half_58 = 3072;
constexpr s16 speed_limit = 14336;
constexpr s16 bounce_y = -2800, bounce_speed = -6144;
constexpr s16 last_call_frame = 15, end_y = -1999;
constexpr s32 drift_x_step = 16, drift_turn = 8, part_angle_step = 64;
/// The arguments of resident_80074590: (140, 3) once at the launch, (132, 8) at the launch, the bounce and 15 frames
/// after it.
constexpr s32 a0_140 = 140, a1_3 = 3, a0_132 = 132, a1_8 = 8;

// Runs one frame of the actor, chosen by main_state. In the active state waiting_sub_state decides
// when the release may begin; release_step then walks attach, extend, hold, flight and drift. The
// first four steps raise the byte themselves once their condition is met, so the next step runs no
// earlier than the following call. Active paths meet at tail, while set-up and end go straight to
// finish.
Answer dispatcher() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<TetheredDrop> self{s1};
    // sub_state, step and progress share v1, so only the one read last is valid. state and one sit
    // in saved registers and outlast the calls; tether is v0, which the next call may overwrite.
    constexpr Int state{s0}, one{s2}, sub_state{v1}, step{v1}, progress{v1};
    constexpr Ref<stage_f_rope::Rope> tether{v0};

    ROUTINE(0x8011C5FC, 10) {
        frame.open();
        self = a0;
        state = self->main_state();
        one = 1;
        RUN(0x8011C624, 0x8011C64C, section::pass_short_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up) {
            BLOCK(0x8011C654, 4);
            CALL(resident_80051B70(self, set_up_a1, set_up_a2), 0x8011C664, 2);
            // A nonzero answer leaves the set-up before main_state is raised, so nothing below has
            // been written yet.
            if (v0 != 0) goto finish;
            BLOCK(0x8011C66C, 4);
            progress = progress_800BF8DB;
            // Three cases: 0 sets the drop up to wait, progress_255 ends it at once, and anything
            // else skips the waiting.
            if (progress == 0) goto fresh;
            BLOCK(0x8011C67C, 3);
            if (progress == progress_255) goto gone;
            // The drop has been allowed before: it goes straight to its release.
            BLOCK(0x8011C688, 4);
            // This path bypasses the extents, kind_active_byte and start flag written under fresh,
            // but still passes through attach, which supplies the partner and tether that the
            // later steps need.
            self->release_step() = attach;
            self->waiting_sub_state() = releasing;
            goto started;
        gone:
            BLOCK(0x8011C698, 3);
            self->main_state() = Life::ended;
            goto finish;
        fresh:
            BLOCK(0x8011C6A4, 9);
            set_extents(self, 240, 480, 100, 200);
            self->kind_active_byte() = one;
            self->start_flag_2B() = 0;
        started:
            JOIN(0x8011C6C8, 4);
            ++self->main_state();
            goto finish;
        }
        WHEN(Life::active) {
            BLOCK(0x8011C6D8, 2);
            CALL(resident_8007778C(self), 0x8011C6E0, 4);
            sub_state = self->waiting_sub_state();
            // Sub-state 1 is tested first, then 2 and above, which leaves 0. Values other than 0,
            // 1 and 10 do nothing but the tail.
            if (sub_state == awaiting_resident_side) goto call_80042728;
            BLOCK(0x8011C6F0, 2);
            if (s32(sub_state) >= 2) goto later;
            BLOCK(0x8011C6F8, 2);
            if (sub_state != awaiting_start) goto tail;
            BLOCK(0x8011C700, 4);
            // A start from outside wins over the progress byte's leave to go on at once.
            if (self->start_flag_2B() == 0) goto no_start;
            BLOCK(0x8011C710, 13);
            // Clearing the flag consumes the request. The frame counter starts at 0 here because
            // the next sub-state uses it to limit its wait.
            self->start_flag_2B() = 0;
            self->kind_active_byte() = 2;
            CALL(resident_800440E4(main_actor, call_800440E4_a1, call_800440E4_a2), 0x8011C744, 3);
            self->frame_counter() = 0;
            CALL(resident_80040B48(call_80040B48_a0), 0x8011C750, 4);
            ++self->waiting_sub_state();
            goto tail;
        no_start:
            BLOCK(0x8011C760, 3);
            // Any nonzero value starts the release here, progress_255 included, unlike in the
            // set-up.
            if (progress_800BF8DB == 0) goto tail;
            BLOCK(0x8011C76C, 5);
            self->kind_active_byte() = 2;
            self->release_step() = attach;
            self->waiting_sub_state() = releasing;
            goto tail;
        call_80042728:
            BLOCK(0x8011C780, 2);
            CALL(resident_80042728(), 0x8011C788, 2);
            if (v0 != 0) goto finishing;
            BLOCK(0x8011C790, 9);
            // The wait ends when resident_80042728 answers nonzero or, failing that, on the 200th
            // call that it answers 0. Both ways out pass through resident_80042310 before the
            // release.
            if (s16(++self->frame_counter()) < wait_limit) goto tail;
        finishing:
            BLOCK(0x8011C7B4, 2);
            CALL(resident_80042310(), 0x8011C7BC, 4);
            self->release_step() = attach;
            self->waiting_sub_state() = releasing;
            goto tail;
        later:
            BLOCK(0x8011C7CC, 3);
            if (sub_state != releasing) goto tail;
            BLOCK(0x8011C7D8, 4);
            if (u32(step = self->release_step()) >= release_step_count) goto tail;
            BLOCK(0x8011C7E8, 5);
            JUMP(release_steps[step])
            CASE(0x8011C7FC, 5) {
                if (progress_800BFA2C != tether_start) goto tail;
                BLOCK(0x8011C810, 4);
                // Asked for again on the next frame, while the progress byte still reads 15, until both the partner and
                // a tether are there.
                self->partner() = carrier_announcement;
                CALL(stage_f_rope::spawn_straight_rope(self), 0x8011C820, 4);  // v0: the new tether record, or 0
                // Stored at once, even when 0, while v0 still holds the spawn's answer.
                self->tether() = tether;
                // start_tether follows both pointers without testing them, so neither may be 0
                // beyond this point.
                if (self->partner() == 0) goto tail;
                BLOCK(0x8011C830, 2);
                if (tether == 0) goto tail;
                BLOCK(0x8011C838, 3);
                tether->fields_60()->draw_flag() = 1;
                CALL(start_tether(self), 0x8011C844, 3);
                ++self->release_step();
                goto tail;
            }
            CASE(0x8011C850, 6) {
                // The step lands short of the partner; tracking puts the end on it next frame.
                if (--self->frame_counter() == 0) goto arrived;
                BLOCK(0x8011C868, 16);
                {
                    // start_tether set the counter to 20, so the end moves on 19 frames and the
                    // twentieth only reports arrival. For a distance of 400 the step is 20: the
                    // end covers 380 and leaves 20.
                    const Ptr<ShortVector> end = self->tether()->fields_60()->end_b();
                    end->x() += self->tether_step_x();
                    end->y() += self->tether_step_y();
                    end->z() += self->tether_step_z();
                }
                goto tail;
            arrived:
                BLOCK(0x8011C8A8, 9);
                // Replacing 15 with 16 announces the arrival. The actor itself never writes 18,
                // the value that the hold step waits for.
                progress_800BFA2C = tether_arrived;
                ++self->release_step();
                goto tail;
            }
            CASE(0x8011C8CC, 2) {
                // Tracking comes before the test, so the tether is also placed on the launch
                // frame.
                CALL(track_tether(self), 0x8011C8D4, 5);
                if (progress_800BFA2C != launch) goto tail;
                BLOCK(0x8011C8E8, 3);
                CALL(resident_80074590(a0_140, a1_3, 0), 0x8011C8F4, 4);
                CALL(resident_80074590(a0_132, a1_8, 0), 0x8011C904, 10);
                self->heading() = launch_heading;
                self->half_58() = launch_half_58;
                self->vertical_speed() = launch_speed;
                // The acceleration occupies the same half as tether_step_y, so it may be written
                // only after the extension has finished using that step.
                self->vertical_acceleration() = acceleration;
                ++self->release_step();
                goto tail;
            }
            CASE(0x8011C92C, 2) {
                CALL(track_tether(self), 0x8011C934, 8);
                // z is held at its floor: 14310 becomes 14294, which is below 14300, and is put
                // back to 14300.
                if (s16(self->z() -= flight_z_step) < lowest_z) {
                    BLOCK(0x8011C954, 2);
                    self->z() = lowest_z;
                }
                JOIN(0x8011C95C, 8);
                // From 4096 the value takes 32 frames to reach 3072 exactly; the clamp holds it
                // there afterwards.
                if (s16(self->half_58() -= half_58_step) < lowest_half_58) {
                    BLOCK(0x8011C97C, 2);
                    self->half_58() = lowest_half_58;
                }
                JOIN(0x8011C984, 9);
                // The speed is read before the acceleration that is added to it.
                v0 = self->vertical_speed();
                v0 = s16(v0 + self->vertical_acceleration());
                self->vertical_speed() = v0;
                if (s32(v0) >= speed_limit) {
                    BLOCK(0x8011C9A8, 2);
                    self->vertical_speed() = speed_limit;
                }
                JOIN(0x8011C9B0, 9);
                // The capped new speed moves the drop in the same frame. The speed is taken as
                // signed before the shift: -9600 on the first flight frame adds -2457600.
                self->fine_y() += s16(self->vertical_speed()) << 8;
                if (self->y() < bounce_y + 1) goto tail;
                BLOCK(0x8011C9D4, 4);
                // Being past the bounce height is not enough: the speed must also be positive, so
                // a drop that is still rising from its launch cannot bounce.
                if (s16(self->vertical_speed()) <= 0) goto tail;
                BLOCK(0x8011C9E4, 5);
                // Restarted for the drift, which counts 15 frames from the bounce.
                self->frame_counter() = 0;
                CALL(resident_80074590(a0_132, a1_8, 0), 0x8011C9F8, 12);
                self->vertical_speed() = bounce_speed;
                self->half_58() = lowest_half_58;
                // Puts the drop exactly on the bounce height, whatever the overshoot, so the drift
                // starts from the same y and z each time.
                self->y() = bounce_y;
                self->z() = lowest_z;
                ++self->release_step();
                goto tail;
            }
            CASE(0x8011CA28, 2) {
                CALL(track_tether(self), 0x8011CA30, 18);
                self->heading() += drift_turn;
                self->part(0)->angle_0A() += part_angle_step;
                // The new speed is tested as it was stored, without reading it back.
                v0 = self->vertical_speed();
                v0 = s16(v0 + self->vertical_acceleration());
                self->vertical_speed() = v0;
                self->x() += drift_x_step;
                // From the bounce speed of -6144 the value is -384 after nine frames and 256 after
                // ten, when the drop starts down again. It meets the limit after 32 frames.
                if (s32(v0) >= speed_limit) {
                    BLOCK(0x8011CA78, 2);
                    self->vertical_speed() = speed_limit;
                }
                JOIN(0x8011CA80, 8);
                self->fine_y() += s16(self->vertical_speed()) << 8;
                // The counter stops at 15, so the sound of this test is that the call below
                // happens once: 14 becomes 15 and calls, and later frames skip the block.
                if (s16(self->frame_counter()) >= last_call_frame) goto drifted;
                BLOCK(0x8011CAA0, 8);
                if (s16(++self->frame_counter()) != last_call_frame) goto drifted;
                BLOCK(0x8011CAC0, 4);
                CALL(resident_80074590(a0_132, a1_8, 0), 0x8011CAD0);
            drifted:
                BLOCK(0x8011CAD0, 4);
                if (self->y() < end_y) goto tail;
                BLOCK(0x8011CAE0, 4);
                // The tether pointer needs no test because attach does not advance without one.
                // Both records change state in the same call, so the tether does not stay active
                // after its drop.
                self->tether()->main_state() = Life::state_3;
                self->main_state() = Life::ended;
            }
            END_JUMP
        tail:
            JOIN(0x8011CAF0, 4);
            // Reached even on the frame that sets the ended state; only byte_01 decides whether
            // resident_800517F8 is called.
            if (self->byte_01() == 0) goto finish;
            BLOCK(0x8011CB00, 3);
            CALL(resident_800517F8(self), 0x8011CB0C, 2);
            goto finish;
        }
        WHEN(Life::ended) {
            BLOCK(0x8011CB14, 2);
            CALL(resident_8007A624(self), 0x8011CB1C);
        }
    finish:
        BLOCK(0x8011CB1C, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_tethered_drop

BODY(stage_f, func_8011C5FC, stage_f_tethered_drop::dispatcher());
