// Probes and the motion step of an object that moves along a heading: a probe along the line of motion, a double
// probe at two offsets, a probe through resident_800455C0 that may take a new heading, and the step itself.
#include "game/maths.h"
#include "game/scratchpad.h"
#include "game/services.h"

namespace stage_m::heading_probes {
namespace {

/// The object: it moves by its speed along its heading and by its vertical speed; a hit of the two resident_80045CAC
/// probes sets its stop byte, which ends the move along the heading. With the reverse byte set, the double probe and
/// the probe through resident_800455C0 take the heading turned half a turn.
struct HeadingMover : Actor {
    FIELD(u8, probe_byte, 0x29)  // the answer of resident_800455C0, then only its bit 0; while set, no such probe
    FIELD(u16, half_40, 0x40)    // cleared by that probe when bit 15 of probe_result_flags is set
    FIELD(s16, vertical_speed_50, 0x50)  // moved up 12 bits and added to y on every step
    FIELD(u8, stop_byte, 0x5F)    // set by the two resident_80045CAC probes; while set, no probe and no horizontal move
    FIELD(s16, heading_60, 0x60)  // the heading that it moves and probes along
    FIELD(u16, extent, 0x80)      // the reach of the probe along the line of motion
    FIELD(u8, reverse_byte, 0xBE)
};

/// The bit of probe_result_flags that clears the halfword +0x40.
constexpr u16 clears_half_40 = 0x8000;
/// Added by OR to the reverse byte when the probe along the line of motion hits.
constexpr u8 hit_bit = 4;
/// The double probe: its reach, and the offsets of its two probes.
constexpr s32 double_probe_reach = 60, offset_minus_30 = -30, offset_130_value = 130;

/// a0: the object. Unless it has stopped, probes with its extent as the reach, negated while its speed is negative; a
/// hit stops it with its reverse byte OR hit_bit. v0: the stop byte.
Answer probe_line_of_motion() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<HeadingMover> self{s0};
    constexpr Int reach{a1};

    ROUTINE(0x80117774, 8) {
        frame.open();
        self = a0;
        v0 = self->stop_byte();
        if (v0 != 0) goto finish;
        BLOCK(0x80117794, 4);
        v0 = self->speed();
        if (s32(v0) < 0) goto negative_speed;
        BLOCK(0x801177A4, 3);
        reach = u16(self->extent());
        goto probe;
    negative_speed:
        BLOCK(0x801177B0, 4);
        reach = -s32(u16(self->extent()));
    probe:
        JOIN(0x801177C0, 5);
        CALL(resident_80045CAC(self, s16(reach), 0, self->heading_60()), 0x801177D4, 2);
        if (v0 != 0) {
            BLOCK(0x801177DC, 4);
            self->stop_byte() = self->reverse_byte() | hit_bit;
        }
        JOIN(0x801177EC, 1);
        v0 = self->stop_byte();
    finish:
        JOIN(0x801177F0, 4);
        return frame.ret();
    }
}

/// a0: the object. Moves x and z by its speed along its heading unless it has stopped, and y by its vertical speed.
Answer step_motion() {
    constexpr Frame frame{32, 16, s1, ra, s2, s0};
    constexpr Ref<HeadingMover> self{s1};
    constexpr Int heading{s2}, cosine{s0};

    ROUTINE(0x80117800, 10) {
        frame.open();
        self = a0;
        if (self->stop_byte() != 0) goto vertical;
        BLOCK(0x80117828, 3);
        heading = self->heading_60();
        CALL(resident_cos(s16(heading)), 0x80117834, 6);
        cosine = v0;
        CALL(resident_sin(s16(heading)), 0x8011784C, 10);
        {
            const s32 speed = self->speed();
            const s32 along_x = mul(cosine, speed);
            self->fine_x() += along_x;
            const s32 along_z = mul(0 - s32(v0), speed);
            self->fine_z() += along_z;
        }
    vertical:
        JOIN(0x80117874, 11);
        {
            const s32 vertical = self->vertical_speed_50();
            self->fine_y() += s32(u32(vertical) << 12);
        }
        return frame.ret();
    }
}

/// a0: the object. Unless its probe byte is set, probes through resident_800455C0 along its heading. An answer with
/// bit 15 of probe_result_flags set clears the halfword +0x40; only bit 0 of the answer is kept, and with it set the
/// object takes a new heading. v0: the probe byte.
Answer probe_through_800455C0() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<HeadingMover> self{s0};

    ROUTINE(0x801180E8, 8) {
        frame.open();
        self = a0;
        v0 = self->probe_byte();
        if (v0 != 0) goto finish;
        BLOCK(0x80118108, 4);
        if (self->reverse_byte() != 0) goto reversed;
        BLOCK(0x80118118, 3);
        a3 = u16(self->heading_60());
        goto probe;
    reversed:
        BLOCK(0x80118124, 4);
        a3 = u16(self->heading_60()) + half_turn;
    probe:
        JOIN(0x80118134, 4);
        CALL(resident_800455C0(self, 0, 0, s16(a3)), 0x80118144, 4);
        self->probe_byte() = v0;
        if (u8(v0) == 0) goto read_back;
        BLOCK(0x80118154, 5);
        if (probe_result_flags & clears_half_40) {
            BLOCK(0x80118168, 1);
            self->half_40() = 0;
        }
        JOIN(0x8011816C, 5);
        v0 = self->probe_byte() & 1;
        self->probe_byte() = v0;
        if (v0 == 0) goto read_back;
        BLOCK(0x80118180, 2);
        // a1 and a2 are what resident_800455C0 left.
        CALL(resident_80049674(self), 0x80118188, 4);
        self->heading_60() = probe_result_angle;
    read_back:
        JOIN(0x80118198, 1);
        v0 = self->probe_byte();
    finish:
        JOIN(0x8011819C, 4);
        return frame.ret();
    }
}

/// a0: the object. Probes along its heading at offset -30, and at offset 130 only when that has no hit; a hit stops
/// it. v0: 1 after a hit, else 0, with the stop byte as it was.
Answer double_probe() {
    constexpr Frame frame{40, 16, s2, ra, s3, s1, s0};
    constexpr Ref<HeadingMover> self{s2};
    constexpr Int heading{s0}, reach{s1}, offset_130{s3};

    ROUTINE(0x801181AC, 11) {
        frame.open();
        self = a0;
        if (self->reverse_byte() != 0) goto reversed;
        BLOCK(0x801181D8, 3);
        v0 = u16(self->heading_60());
        goto probe;
    reversed:
        BLOCK(0x801181E4, 4);
        v0 = u16(self->heading_60()) + half_turn;
    probe:
        JOIN(0x801181F4, 9);
        heading = s16(v0), reach = double_probe_reach, offset_130 = offset_130_value;
        CALL(resident_80045CAC(self, reach, offset_minus_30, heading), 0x80118218, 2);
        if (v0 != 0) goto hit;
        BLOCK(0x80118220, 8);
        CALL(resident_80045CAC(self, reach, offset_130, heading), 0x80118240, 2);
        if (v0 != 0) goto hit;
        BLOCK(0x80118248, 2);
        v0 = 0;
        goto finish;
    hit:
        BLOCK(0x80118250, 2);
        v0 = 1;
        self->stop_byte() = 1;
    finish:
        JOIN(0x80118258, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::heading_probes

BODY(stage_m, func_80117774, stage_m::heading_probes::probe_line_of_motion());
BODY(stage_m, func_80117800, stage_m::heading_probes::step_motion());
BODY(stage_m, func_801180E8, stage_m::heading_probes::probe_through_800455C0());
BODY(stage_m, func_801181AC, stage_m::heading_probes::double_probe());
