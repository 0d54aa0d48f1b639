// The ground runner: an object that starts 300 units along the x axis of the spawning record's linked frame, falls
// until the ground probe reports contact and then keeps to the ground while its speed builds up and its size grows.
// It ends when its lifetime timer is used up, when the probe reports a surface whose flag bit 15 is set, when
// resident_80041AC0 answers negative, or when object_end_flag is set; then it sends its companion record to state 2.
#include "game/compare_tree.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/stage-h/objects.h"
#include "game/stage-m/machine_actor.h"
#include "game/stage-m/routines.h"
#include "game/stage_objects.h"

namespace stage_m::ground_runner {
namespace {

/// The spawning record: it links the coordinate frame along whose x axis the runner starts.
struct SpawningRecord : Actor {
    FIELD(Ptr<CoordinateRecord>, linked_frame, 0xC4)
    FIELD(u8, direction_flag, 0xBE)
};

/// The companion record that resident_800310F4 answers: its main state +4, set to 2 when the runner ends, and +0x10,
/// its back link to the runner.
struct CompanionRecord : Actor {
    FIELD(Ptr<Actor>, back_link, 0x10)
};

struct GroundRunner : Actor {
    FIELD(u8, active_byte, 0x00)  // 1 after set-up, 2 once the runner is ending
    FIELD(Ptr<CompanionRecord>, companion_record,
          0x10)                // the companion record, 0 when there is none; it links back from its own +0x10
    FIELD(u8, blocking, 0x5E)  // read together with blocked, never set here
    FIELD(u8, blocked, 0x5F)   // a blocking test hit in this step
    FIELD(u16, ground_heading, 0x60)
    FIELD(u16, half_64, 0x64)    // cleared at set-up
    FIELD(u16, half_66, 0x66)    // cleared at set-up
    FIELD(s16, extent_80, 0x80)  // the extents, derived from the size
    FIELD(s16, extent_82, 0x82)
    FIELD(s16, extent_84, 0x84)
    FIELD(s16, extent_86, 0x86)
    FIELD(u16, size, 0xB8)
    FIELD(u8, direction_flag, 0xBE)  // nonzero negates the speed and turns the heading by half a turn
};

/// Values of the main state +4.
struct RunnerState {
    enum : u8 { set_up, running, ending, release };
};

/// Sub-states of the running state.
enum RunningSubState : u8 { falling, on_ground };

constexpr u8 runner_kind = 0x55;
/// Values of the active byte.
constexpr u8 active_after_set_up = 1, active_when_ending = 2;
constexpr u8 byte_0B_value = 0xFF;
/// a0 of the set-up's resident_800310F4 call, whose answer is the companion record.
constexpr s32 value_0xC02 = 0xC02;

/// Where the runner starts, along the spawning record's frame.
constexpr s16 start_offset = 300;
constexpr s16 lifetime = 320;
/// Every 32 steps of its life the runner calls resident_80074590 with this.
constexpr s32 value_140 = 140, call_period_mask = 0x1F;
constexpr u16 start_size = 512, size_step = 32, full_size = 5120;
constexpr s16 start_extent_80 = 15, start_extent_82 = 30;
constexpr s32 falling_speed_step = 0x80, falling_speed_limit = 768, ground_speed_step = 0x200,
              ground_speed_limit = 0x1C00;
constexpr s32 vertical_speed_step = 0x300, vertical_speed_limit = 0x2000;
/// a1 and the two a2 of the blocking tests.
constexpr s32 blocking_a1 = 60, blocking_a2_minus_30 = -30, blocking_a2_130 = 130;
/// On the ground the runner's y grows by this before its probe, and by more where the probe reports no contact.
constexpr s16 ground_y_step = 10, no_contact_y_step = 20;
/// The bit of the probe's ground flags that ends the runner.
constexpr u16 ending_surface = 0x8000;

constexpr Ref<GroundRunner> self{s0};

/// The extents follow the size: +0x80 is 15/512 of it and +0x82 twice that, +0x84 and +0x86 5/32 of it.
s32 extent_80_for(u16 size) { return (s32(size) * 15) >> 9; }
u32 extent_84_for(u16 size) { return u32(size) * 5 >> 5; }

// ---- spawning ----

/// a0: the spawning record. v0: the new runner, or 0.
Answer spawn_ground_runner() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<SpawningRecord> spawning{s3};
    constexpr Ref<GroundRunner> new_record{s2};

    ROUTINE(0x80117FD8, 11) {
        frame.open();
        spawning = a0;
        CALL(resident_actor_alloc_alt(1, 2, 0), 0x80118004, 3);
        new_record = v0;
        if (!new_record) goto not_allocated;
        BLOCK(0x80118010, 17);
        new_record->behaviour() = Routine{0x801179BC};
        new_record->kind() = runner_kind;
        new_record->byte_03() = 0;
        scratch_1F8000C0->x() = start_offset;
        scratch_1F8000C0->y() = 0;
        scratch_1F8000C0->z() = 0;
        CALL(resident_800844C0(spawning->linked_frame()->matrix(), scratch_1F8000C0, scratch_1F8000C8), 0x80118054, 29);
        new_record->x() = placed_axis(spawning->linked_frame()->translation_x(), scratch_1F8000C8->x());
        new_record->y() = placed_axis(spawning->linked_frame()->translation_y(), scratch_1F8000C8->y());
        new_record->z() = placed_axis(spawning->linked_frame()->translation_z(), scratch_1F8000C8->z());
        new_record->byte_2A() = spawning->byte_2A();
        new_record->direction_flag() = spawning->direction_flag();
        spawned_object_count = spawned_object_count + 1;
        v0 = new_record;
        goto finish;
    not_allocated:
        BLOCK(0x801180C8, 1);
        v0 = 0;
    finish:
        BLOCK(0x801180CC, 7);
        return frame.ret();
    }
}

// ---- the steps of a run ----

Answer set_up() {
    constexpr Ref<CompanionRecord> companion{v0};
    constexpr Int size{v0};

    SECTION(0x80117A1C) {
        BLOCK(0x80117A1C, 23);
        self->byte_0B() = byte_0B_value;
        self->size() = start_size;
        self->extent_80() = start_extent_80;
        self->extent_82() = start_extent_82;
        self->ground_contact() = 0;
        self->blocked() = 0;
        self->blocking() = 0;
        self->active_byte() = active_after_set_up;
        self->half_64() = 0;
        self->half_66() = 0;
        self->timer() = lifetime;
        size = self->size();
        self->extent_86() = extent_84_for(size);
        self->extent_84() = extent_84_for(size);
        CALL(resident_80041AC0(self), 0x80117A78, 4);
        self->vertical_speed() = 0;
        CALL(resident_800310F4(value_0xC02, 0), 0x80117A88, 2);
        if (companion) {
            BLOCK(0x80117A90, 4);
            companion->back_link() = self;
            self->companion_record() = companion;
            self->main_state() = RunnerState::running;
        } else {
            BLOCK(0x80117AA0, 4);
            self->companion_record() = nullptr;
            self->main_state() = RunnerState::release;
        }
        return done();
    }
}

/// The magnitude of the speed grows by `step`, to at most `limit` unless it has passed 0x7FFF, and takes the sign of
/// the direction flag. Leaves the speed in v0 for the caller to store.
Answer speed_up(s32 step, s32 limit) {
    constexpr Int speed{v0};

    SECTION(0x80117B04) {
        BLOCK(0x80117B04, 4);
        speed = self->speed();
        if (speed < 0) {
            BLOCK(0x80117B14, 1);
            speed = -speed;
        }
        BLOCK(0x80117B18, 7);
        speed = speed + step;
        if (s16(speed) > limit) {
            BLOCK(0x80117B34, 1);
            speed = limit;
        }
        BLOCK(0x80117B38, 4);
        if (self->direction_flag() != 0) {
            BLOCK(0x80117B48, 2);
            speed = -speed;
        } else {
            BLOCK(0x80117B50, 1);
        }
        return done();
    }
}

/// The two blocking tests along the runner's heading; a hit sets `blocked`.
Answer test_blocking() {
    constexpr Int heading{s1}, turned{v1}, hit{v0};

    SECTION(0x80117B9C) {
        BLOCK(0x80117B9C, 3);
        heading = self->ground_heading();
        turned = self->direction_flag();
        if (turned != 0) {
            BLOCK(0x80117BA8, 4);
            heading = heading + half_turn;
        }
        BLOCK(0x80117BB8, 9);
        heading = s16(heading);
        CALL(resident_80045CAC(self, blocking_a1, blocking_a2_minus_30, heading), 0x80117BDC, 2);
        if (hit == 0) {
            BLOCK(0x80117BE4, 8);
            CALL(resident_80045CAC(self, blocking_a1, blocking_a2_130, heading), 0x80117C04, 2);
            if (hit == 0) return done();
        }
        BLOCK(0x80117C0C, 1);
        self->blocked() = 1;
        return done();
    }
}

/// The ground probe: the ground contact byte takes its bit 0, a surface with the ending bit zeroes the timer, and a
/// contact takes the ground's heading.
Answer probe_ground() {
    constexpr Int heading{a3}, contact_flags{v0};

    SECTION(0x80117C54) {
        BLOCK(0x80117C54, 4);
        heading = self->ground_heading();
        BLOCK(0x80117C64, 3);
        if (self->direction_flag() != 0) {
            BLOCK(0x80117C70, 4);
            heading = heading + half_turn;
        }
        BLOCK(0x80117C80, 4);
        CALL(resident_800455C0(self, 0, 0, s16(heading)), 0x80117C90, 4);
        self->ground_contact() = contact_flags;
        if (u8(contact_flags) == 0) return done();
        BLOCK(0x80117CA0, 5);
        if (probe_result_flags & ending_surface) {
            BLOCK(0x80117CB4, 1);
            self->timer() = 0;
        }
        BLOCK(0x80117CB8, 5);
        contact_flags = self->ground_contact() & 1;
        self->ground_contact() = contact_flags;
        if (contact_flags == 0) return done();
        BLOCK(0x80117CCC, 2);
        CALL(resident_80049674(self), 0x80117CD4, 4);
        self->ground_heading() = u16(probe_result_angle);
        return done();
    }
}

/// The falling steps: it gathers speed, its y grows by a vertical speed that rises each step, and at the first ground
/// contact the vertical speed is cleared and the sub-state raised.
Answer fall() {
    constexpr Int speed{v0}, contact{v0}, vertical{v1};

    SECTION(0x80117B04) {
        RUN(0x80117B04, 0x80117B50, speed_up(falling_speed_step, falling_speed_limit));
        BLOCK(0x80117B54, 9);
        self->speed() = speed;
        vertical = u16(self->vertical_speed()) + vertical_speed_step;
        self->vertical_speed() = vertical;
        if (s16(vertical) > vertical_speed_limit) {
            BLOCK(0x80117B78, 1);
            self->vertical_speed() = vertical_speed_limit;
        }
        BLOCK(0x80117B7C, 8);
        vertical = s32(self->vertical_speed()) << 8;
        self->fine_y() = self->fine_y() + vertical;
        RUN(0x80117B9C, 0x80117C0C, test_blocking());
        BLOCK(0x80117C10, 6);
        if (self->blocked() != 0 || self->blocking() != 0) goto call_80041AC0;
        BLOCK(0x80117C28, 2);
        CALL(resident_80041A1C(self, 1), 0x80117C30);
    call_80041AC0:
        BLOCK(0x80117C30, 2);
        CALL(resident_80041AC0(self), 0x80117C38, 2);
        if (s32(v0) < 0) {
            BLOCK(0x80117C40, 1);
            self->timer() = 0;
        }
        BLOCK(0x80117C44, 4);
        contact = self->ground_contact();
        if (contact != 0) goto landing;
        RUN(0x80117C54, 0x80117CD4, probe_ground());
        BLOCK(0x80117CE4, 1);
        contact = self->ground_contact();
    landing:
        BLOCK(0x80117CE8, 3);
        if (contact == 0) return done();
        BLOCK(0x80117CF4, 5);
        self->vertical_speed() = 0;
        self->sub_state_05() = self->sub_state_05() + 1;
        return done();
    }
}

/// The ground steps: it gathers speed along the ground; its y grows by 10 before the probe, and by 20 more when the
/// ground contact is then 0.
Answer run_on_ground() {
    constexpr Int speed{v0}, contact{v1};

    SECTION(0x80117D08) {
        RUN(0x80117D08, 0x80117D54, speed_up(ground_speed_step, ground_speed_limit));
        BLOCK(0x80117D58, 4);
        self->speed() = speed;
        RUN(0x80117D68, 0x80117DD8, test_blocking());
        BLOCK(0x80117DDC, 6);
        if (self->blocked() != 0 || self->blocking() != 0) goto call_80041AC0;
        BLOCK(0x80117DF4, 2);
        CALL(resident_80041A1C(self, 0), 0x80117DFC);
    call_80041AC0:
        BLOCK(0x80117DFC, 2);
        CALL(resident_80041AC0(self), 0x80117E04, 2);
        if (s32(v0) < 0) {
            BLOCK(0x80117E0C, 1);
            self->timer() = 0;
        }
        BLOCK(0x80117E10, 5);
        contact = self->ground_contact();
        self->y() = u16(self->y()) + ground_y_step;
        if (contact != 0) goto probed;
        RUN(0x80117E24, 0x80117EA4, probe_ground());
    probed:
        BLOCK(0x80117EB4, 4);
        if (self->ground_contact() != 0) return done();
        BLOCK(0x80117EC4, 4);
        self->y() = self->y() + no_contact_y_step;
        return done();
    }
}

/// The running state: unless object_end_flag or hold_flag_byte is set, the falling or the ground steps, then the timer,
/// the growth and the extents; every run ends by setting +0x01.
Answer run() {
    constexpr Int sub_state{v1}, left{v0}, size{v0}, extent{v1};

    SECTION(0x80117AB0) {
        BLOCK(0x80117AB0, 5);
        if (stage_m_object_end_flag != 0) {
            BLOCK(0x80117AC4, 3);
            self->active_byte() = active_when_ending;
            self->main_state() = RunnerState::ending;
            goto tail;
        }
        BLOCK(0x80117AD0, 5);
        if (hold_flag_byte != 0) goto tail;
        BLOCK(0x80117AE4, 4);
        sub_state = self->sub_state_05();
        if (sub_state == falling) {
            RUN(0x80117B04, 0x80117CF4, fall());
            goto timer;
        }
        BLOCK(0x80117AF4, 2);
        if (sub_state == on_ground) {
            RUN(0x80117D08, 0x80117EC4, run_on_ground());
            goto timer;
        }
        BLOCK(0x80117AFC, 2);

    timer:
        BLOCK(0x80117ED4, 4);
        left = self->timer();
        if (left == 0) {
            BLOCK(0x80117EE4, 4);
            self->active_byte() = active_when_ending;
            self->main_state() = RunnerState::ending;
            goto extents;
        }
        BLOCK(0x80117EF4, 4);
        left = left - 1;
        self->timer() = left;
        if ((left & call_period_mask) == 0) {
            BLOCK(0x80117F04, 3);
            CALL(resident_80074590(value_140, 0, 0), 0x80117F10);
        }
        BLOCK(0x80117F10, 8);
        size = u16(self->size()) + size_step;
        self->size() = size;
        if (u16(size) > full_size) {
            BLOCK(0x80117F30, 1);
            self->size() = full_size;
        }

    extents:
        BLOCK(0x80117F34, 13);
        size = self->size();
        extent = extent_80_for(size);
        self->extent_80() = extent;
        self->extent_82() = extent * 2;
        self->extent_84() = extent_84_for(size);
        self->extent_86() = extent_84_for(size);

    tail:
        BLOCK(0x80117F68, 1);
        self->ground_contact() = 0;
        JOIN(0x80117F6C, 5);
        self->blocked() = 0;
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x80117F80, 2);
        return done();
    }
}

/// a0: the runner. No result.
Answer behave() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Int state{v1};
    constexpr Ref<CompanionRecord> companion{v0};

    ROUTINE(0x801179BC, 11) {
        frame.open();
        self = a0;
        state = self->main_state();
        RUN(0x801179E8, 0x80117A14, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(RunnerState::set_up) RUN(0x80117A1C, 0x80117AA0, set_up());
        WHEN(RunnerState::running) RUN(0x80117AB0, 0x80117F80, run());
        WHEN(RunnerState::ending) {
            BLOCK(0x80117F88, 4);
            companion = self->companion_record();
            if (!companion) goto release;
            BLOCK(0x80117F98, 3);
            companion->main_state() = Life::state_2;
            self->companion_record() = nullptr;
        }
        WHEN(RunnerState::release) {
            BLOCK(0x80117FA4, 1);
            goto release;
        }
        goto finish;

    release:
        BLOCK(0x80117FA8, 5);
        spawned_object_count = spawned_object_count - 1;
        CALL(resident_8007A624(self), 0x80117FBC);
    finish:
        BLOCK(0x80117FBC, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::ground_runner

BODY(stage_m, func_801179BC, stage_m::ground_runner::behave());
BODY(stage_m, func_80117FD8, stage_m::ground_runner::spawn_ground_runner());
