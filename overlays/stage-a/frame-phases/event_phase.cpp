// The actor event phase: three fixed trigger points, and the kinds of the event word, which move the actor into state 3
// or, on the height-probe path, rewrite its sub-state bytes.
#include "game/main_actor_contact.h"
#include "game/point_range.h"
#include "game/stage-a/routines.h"

namespace {

struct TriggerPoint : Record {
    static constexpr u32 size = 6;
    FIELD(u16, x, 0)
    FIELD(u16, y, 2)
    FIELD(u16, z, 4)
};

/// Of MainActor::event_word, +0x6A.
enum EventWord {
    has_event = 0x8000,
    kind_mask = 0x0F00,
    kind_0x100 = 0x0100,
    kind_0x200 = 0x0200,
    kind_0x700 = 0x0700
};

/// Values of the actor's byte +5 that the phase compares or writes.
enum SubStateValue {
    sub_state_3 = 3,
    sub_state_6 = 6,
    sub_state_29 = 29,
    sub_state_42 = 42,
    sub_state_44 = 44,
    sub_state_50 = 50,
};
constexpr int low_sub_states = 2;  // the first so many

/// Its byte +5 in state 3, by the event kind.
enum EventSubState { after_kinds_0x100_and_0x200 = 4, after_kind_0x700 = 5 };

constexpr int byte_146_value = 4;
constexpr int state_2 = 2, state_3 = 3;    // of the state byte +0
constexpr int value_1 = 1, value_2 = 2;    // of sub_state_04, +4
constexpr int bit_0x02 = 2, bit_0x01 = 1;  // of byte_149, +0x149

constexpr Array<TriggerPoint> trigger_points{0x801418BC};
constexpr int trigger_point_count = 3, zone_limit = 3;
constexpr PointMargins trigger_margins{.reach = 40, .vertical_offset = 80, .span = 80};

constexpr Routine trigger_point_worker{0x8010B1E8};

constexpr Ref<MainActor> self{s0};

/// At the first trigger point within reach, while the actor's +0x4A is negative, lets the resident routines act on it
/// and turns its facing byte toward the point.
Answer trigger_point_worker_body() {
    constexpr Frame frame{40, 16, s2, ra, s4, s3, s1, s0};
    constexpr Ref<MainActor> actor{s2};
    constexpr Cursor<TriggerPoint> point{s0};
    constexpr Int index{s4}, dx{s3}, dz{s1}, answer_80023290{v0}, theta{v0};

    STORES(0x8010B1EC, 0x8010B1F4, 0x8010B1F8, 0x8010B1FC, 0x8010B200, 0x8010B204, 0x8010B2E0);
    ROUTINE(0x8010B1E8, 13) {
        frame.open();
        actor = a0;
        index = 0;
        if (actor->zone() >= zone_limit) goto finish;
        BLOCK(0x8010B21C, 2);
        point = trigger_points;
        for (;;) {
            JOIN(0x8010B224, 18);
            RUN(0x8010B26C, 0x8010B284, section::test_point_in_range(actor, point, trigger_margins, dx, dz));
            if (passed()) break;
            BLOCK(0x8010B2F8, 4);
            ++point;
            if (++index >= trigger_point_count) goto finish;
        }
        BLOCK(0x8010B2B4, 4);
        if (actor->half_4A() >= 0) goto finish;
        BLOCK(0x8010B2C4, 2);
        CALL(resident_80023290(actor), 0x8010B2CC, 2);
        if (!answer_80023290) goto finish;
        BLOCK(0x8010B2D4, 2);
        CALL(measure_direction(dx, dz), 0x8010B2DC, 5);
        actor->facing_byte() = to_byte_angle(theta);
        CALL(resident_80022C0C(actor, 1), 0x8010B2F0, 2);
    finish:
        BLOCK(0x8010B308, 8);
        return frame.ret();
    }
}

/// The height-probe path: probes the height, and rewrites the actor's sub-state bytes by its byte +5.
Answer run_height_probe_path(Routine probe, u32 last_count) {
    constexpr Int succeeded{v0}, s{v1}, byte_146{v0};

    SECTION(0x8010B450) {
        CALL(probe(self, self->y()), 0x8010B450, 2);
        if (succeeded) {
            BLOCK(0x8010B458, 3);
            scratch_1F80019E = scratch_1F8001A4;
        }
        JOIN(0x8010B464, 5);
        if (!object_gate_byte) {
            BLOCK(0x8010B478, 1);
            self->sub_state_04() = value_1;
        }
        JOIN(0x8010B47C, 4);
        if ((s = self->sub_state_05()) == sub_state_42) {
            BLOCK(0x8010B48C, 2);
            self->flag_181() = true;
            return done();
        }
        IF (AT(0x8010B494, 4, self->byte_78()), AND(0x8010B4A4, 2, s == sub_state_3)) {
            BLOCK(0x8010B4AC, 3);
            self->flag_29() = true;
            self->flag_181() = true;
        } else {
            BLOCK(0x8010B4B8, 4);
            if (self->byte_144() == 1) {
                BLOCK(0x8010B4C8, 1);
                self->byte_144() = 0;
            }
            JOIN(0x8010B4CC, 4);
            if (self->sub_state_05() == sub_state_6) {
                BLOCK(0x8010B4DC, 7);
                self->sub_state_05() = sub_state_50;
                self->byte_149() = (self->byte_149() & bit_0x01) | bit_0x02;
            } else {
                BLOCK(0x8010B4F8, 2);
                self->sub_state_05() = sub_state_29;
                self->sub_state() = 0;
            }
        }
        JOIN(0x8010B500, 4);
        byte_146 = self->byte_146();
        self->sub_state_07() = 0;  // in the delay slot of its test
        IF (byte_146, OR(0x8010B510, 4, !self->byte_145())) {
            BLOCK(0x8010B520, 1);
            self->half_4A() = 0;
        }
        JOIN(0x8010B524, last_count);
        self->byte_145() = 0;
        return done();
    }
}

/// Whether the phase goes on: both progress bytes 0, the state byte not 2, and while +0x181 is set +4 at 1 and +5
/// below 2. `flag_873` holds the byte at 0x800BF873, read before the frame was opened.
Answer passes_preconditions(Int flag_873) {
    SECTION(0x8010B34C) {
        if (flag_873) return done(false);
        BLOCK(0x8010B34C, 6);
        s1 = value_2, s2 = progress_flags;
        IF (progress_800BF80D, OR(0x8010B364, 4, self->state_byte() == state_2)) return done(false);
        IF (AT(0x8010B374, 4, !self->flag_181()), OR(0x8010B384, 4, self->sub_state_04() == value_1),
            AND(0x8010B394, 5, self->sub_state_05() < low_sub_states))
            return done(true);
        return done(false);
    }
}

/// Kinds 0x100 and 0x200 take the height-probe path while the actor's flag bit 0x100 is set, and move it into state 3
/// otherwise; kind 0x700 moves it into state 3.
Answer actor_event_phase() {
    constexpr Frame frame{48, 32, s0, ra, s2, s1};
    constexpr Int event_word{v0}, kind{v1}, sub_state_05_value{v0}, flag_873{v0};

    STORES(0x8010B334, 0x8010B33C, 0x8010B340, 0x8010B348, 0x8010B3CC, 0x8010B460, 0x8010B478, 0x8010B490, 0x8010B4AC,
           0x8010B4B4, 0x8010B4C8, 0x8010B4E4, 0x8010B4F4, 0x8010B4F8, 0x8010B4FC, 0x8010B50C, 0x8010B520, 0x8010B528,
           0x8010B540, 0x8010B54C, 0x8010B568, 0x8010B570, 0x8010B574, 0x8010B578, 0x8010B57C);
    ROUTINE(0x8010B328, 9) {
        flag_873 = progress_800BF873;
        frame.open();
        self = a0;
        RUN(0x8010B34C, 0x8010B394, passes_preconditions(flag_873));
        if (!passed()) goto finish;
        BLOCK(0x8010B3A8, 2);
        CALL(trigger_point_worker(self), 0x8010B3B0, 6);
        event_word = self->event_word();
        kind = event_word & kind_mask;
        if (!(event_word & has_event)) goto finish;
        BLOCK(0x8010B3C8, 2);
        progress_800BF81E = false;
        IF (kind == kind_0x100, OR(0x8010B3D0, 3, kind == kind_0x200)) {
            IF (AT(0x8010B3DC, 4, self->sub_state_04() == value_2), OR(0x8010B3EC, 5, byte_145_bit_0(self)))
                goto finish;
            BLOCK(0x8010B400, 5);
            if (self->half_17E() & MainStatus::height_probe_path) {
                IF (AT(0x8010B414, 4, self->byte_146() == byte_146_value), AND(0x8010B424, 4, scratch_1F80027B),
                    OR(0x8010B434, 4, self->sub_state_05() == sub_state_44))
                    goto finish;
                BLOCK(0x8010B444, 3);
                RUN(0x8010B450, 0x8010B524, run_height_probe_path(probe_ground, 2));
                goto finish;
            }
            BLOCK(0x8010B52C, 5);
            if (object_gate_byte) goto finish;
            BLOCK(0x8010B540, 4);
            self->state_byte() = state_3;
            self->event_word() = 0;
            sub_state_05_value = after_kinds_0x100_and_0x200;
        } else {
            IF (AT(0x8010B550, 2, kind != kind_0x700), OR(0x8010B558, 4, object_gate_byte)) goto finish;
            BLOCK(0x8010B568, 2);
            self->state_byte() = state_3;
            sub_state_05_value = after_kind_0x700;
        }
        JOIN(0x8010B570, 4);
        self->sub_state_04() = value_2;
        self->sub_state_05() = sub_state_05_value;
        self->sub_state() = 0;
        self->sub_state_07() = 0;
    finish:
        JOIN(0x8010B580, 6);
        return frame.ret();
    }
}

Answer height_probe_path_alone(Routine probe) {
    constexpr Frame frame{24, 16, s0, ra};

    STORES(0x8010F114, 0x8010F11C, 0x8010F13C, 0x8010F154, 0x8010F16C, 0x8010F188, 0x8010F190, 0x8010F1A4, 0x8010F1C0,
           0x8010F1D0, 0x8010F1D4, 0x8010F1D8, 0x8010F1E8, 0x8010F1FC, 0x8010F200);
    ROUTINE(0x8010F110, 7) {
        frame.open();
        self = a0;
        RUN(0x8010F12C, 0x8010F200, run_height_probe_path(probe, 1));
        JOIN(0x8010F204, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8010B1E8, trigger_point_worker_body());
BODY(stage_a, func_8010B328, actor_event_phase());
BODY(stage_a, func_8010F110, height_probe_path_alone(probe_ground));
