// An actor of the primary chain that meets a tilted slab: it may be put under the slab, the slab's speed is set from
// the actor's facing direction relative to the slab's direction, and resident_8001E860 is handed the three records.
#include "game/chain_record.h"
#include "game/stage-o/tilted_slab.h"

namespace stage_o::slab_contact {
namespace {

struct SlabSubject : Actor {
    static constexpr u8 under_rule = 0x10;  // in under_slab_enable: the rule that puts it under the slab applies
    static constexpr u8 no_facing = 8;      // in direction_byte_46: set, facing 0x40; else bits 0-2 index facing_table
    FIELD(u8, direction_byte_46, 0x46)  // the direction byte; shifted right by one, it also picks the under-slab rule
    FIELD(u8, higher_slab_speed, 0x5E)  // nonzero: the slab gets the higher speed
    FIELD(u8, under_slab_enable, 0x5F)
};

/// Directions on a 256-unit circle, by bits 0-2 of direction_byte_46.
constexpr Table<u8> facing_table{0x80118C38};

constexpr int band_margin = 64;        // the band test widens the actor's span by this at each end
constexpr int under_gap = 64;          // from the centre line down to the actor's top when it is put under
constexpr int no_facing_value = 0x40;  // the facing of an actor with no_facing set
constexpr s16 higher_speed = 0xE00, lower_speed = 0xA00;
constexpr s32 put_under_a3 = 0x200;  // a3 of the hand-on when the actor was put under

/// Whether the centre line at the actor's z lies within its span, widened by band_margin at each end.
bool centre_line_in_band(Ptr<SlabSubject> subject, Ptr<LinkRecord> link, s32 face_offset) {
    const u16 y = u16(subject->y());
    const s32 centre = u16(link->y()) - face_offset;
    const u16 depth = u16(subject->depth());
    const s16 height = subject->height();
    return !(height + 2 * band_margin < s32(u16(y - centre + band_margin + depth)));
}

/// The under-slab tests, with the centre line's y (S) formed in 32 bits from signed halves: S + addend < y.
bool centre_line_plus_addend_less_than_y(Ptr<SlabSubject> subject, Ptr<LinkRecord> link, s32 face_offset, s32 addend) {
    const s16 y = subject->y();
    return centre_line(link, face_offset) + addend < y;
}

/// Sets the actor's top under_gap below the centre line.
void put_under(Ptr<SlabSubject> subject, Ptr<LinkRecord> link, s32 face_offset) {
    const u16 centre = u16(u16(link->y()) - u16(face_offset));
    const u16 height = u16(subject->height());
    subject->y() = centre + under_gap + (height - u16(subject->depth()));
}

/// a0: the actor, a1: the slab, a2: its link record. v0 holds what the last step left.
Answer other_actor_tilted_slab_contact() {
    constexpr Frame frame{48, 16, s0, s3, ra, s5, s4, s2, s1};
    constexpr Ref<SlabSubject> subject{s0};
    constexpr Ref<TiltedSlab> slab{s4};
    constexpr Ref<LinkRecord> link{s3};
    constexpr Int dz{s5}, run{s2}, placed{s1};
    constexpr Int rise{v1}, dz_size{a0}, run_size{a1}, face_offset{t1}, rule{v0}, dividend{v0};
    constexpr Var<s16> divisor{t2};
    constexpr Int direction{a0}, facing{v1}, bits{t0}, slab_speed{a2};

    ROUTINE(0x8010A138, 19) {
        frame.open();
        subject = a0, link = a2, slab = a1;
        placed = 0;
        {
            const u16 x = u16(subject->x());
            if (!across_slab(x - u16(link->x()))) goto finish;
        }
        RUN(0x8010A184, 0x8010A230, measure_slab(slab, link, subject->y(), subject->z(), dz, run, rise));
        if (!passed()) goto finish;
        JOIN(0x8010A244, 4);
        PASS(0x8010A254, 1, s16(dz) < 0);
        JOIN(0x8010A258, 3);
        dz_size = magnitude(dz);
        PASS(0x8010A264, 1, s16(run) < 0);
        JOIN(0x8010A268, 2);
        run_size = magnitude(run);
        if (s16(rise) != 0) goto sloped;

        // ---- a level slab: no end test, and the centre line lies at the link point's y ----
        BLOCK(0x8010A270, 13);
        face_offset = 0;
        if (!centre_line_in_band(subject, link, face_offset)) goto finish;
        BLOCK(0x8010A2A4, 4);
        if (subject->under_slab_enable() != SlabSubject::under_rule) goto tail;
        BLOCK(0x8010A2B4, 6);
        rule = subject->direction_byte_46() >> 1;
        if (rule == 2) goto level_rule_2;
        BLOCK(0x8010A2CC, 2);
        if (rule >= 3) goto level_rule_3_up;
        BLOCK(0x8010A2D4, 2);
        goto level_rule_0_1;
    level_rule_3_up:
        BLOCK(0x8010A2DC, 2);
        if (rule == 3) goto level_under;
        BLOCK(0x8010A2E4, 2);
        goto tail;
    level_rule_0_1:
        BLOCK(0x8010A2EC, 4);
        if (centre_line_plus_addend_less_than_y(subject, link, face_offset, 0)) goto level_under;
        BLOCK(0x8010A2FC, 3);
        goto tail;
    level_rule_2:
        BLOCK(0x8010A308, 8);
        if (centre_line_plus_addend_less_than_y(subject, link, face_offset, -under_gap)) goto level_under;
        BLOCK(0x8010A328, 3);
        goto tail;
    level_under:
        BLOCK(0x8010A334, 3);
        put_under(subject, link, face_offset);
        JOIN(0x8010A340, 3);
        placed = 1;
        goto tail;

        // ---- a sloped slab: within its ends, the centre line at the actor's z ----
    sloped:
        BLOCK(0x8010A34C, 1);
        JOIN(0x8010A350, 5);
        if (s16(run_size) < s16(dz_size)) goto finish;
        BLOCK(0x8010A364, 8);
        dividend = mul(s16(rise), s16(dz));
        divisor = run;
        RUN(0x8010A384, 0x8010A39C, checked_divide(dividend, divisor));
        JOIN(0x8010A3A0, 15);
        face_offset = quotient();
        if (!centre_line_in_band(subject, link, face_offset)) goto finish;
        BLOCK(0x8010A3DC, 4);
        if (subject->under_slab_enable() != SlabSubject::under_rule) goto tail;
        BLOCK(0x8010A3EC, 6);
        rule = subject->direction_byte_46() >> 1;
        if (rule == 2) goto sloped_rule_2;
        BLOCK(0x8010A404, 2);
        if (rule >= 3) goto sloped_rule_3_up;
        BLOCK(0x8010A40C, 2);
        goto sloped_rule_0_1;
    sloped_rule_3_up:
        BLOCK(0x8010A414, 2);
        if (rule == 3) goto sloped_under;
        BLOCK(0x8010A41C, 2);
        goto tail;
    sloped_rule_0_1:
        BLOCK(0x8010A424, 7);
        JOIN(0x8010A440, 8);
        if (!centre_line_plus_addend_less_than_y(subject, link, face_offset, 0)) goto tail;
        BLOCK(0x8010A460, 3);
        goto sloped_under;
    sloped_rule_2:
        BLOCK(0x8010A46C, 3);
        JOIN(0x8010A478, 2);
        if (!centre_line_plus_addend_less_than_y(subject, link, face_offset, -under_gap)) goto tail;
    sloped_under:
        BLOCK(0x8010A480, 7);
        put_under(subject, link, face_offset);
        placed = 1;

        // ---- the slab's speed, by the actor's facing against the slab's direction ----
    tail:
        JOIN(0x8010A49C, 2);
        direction = (u16(link->tilt()) >> 4) & 0xFF;
        if (s16(dz) >= 0) goto direction_found;
        BLOCK(0x8010A4A4, 5);
        direction = (direction + 0x80) & 0xFF;
    direction_found:
        JOIN(0x8010A4B8, 5);
        bits = subject->direction_byte_46();
        if (bits & SlabSubject::no_facing) goto facing_bit_3_set;
        BLOCK(0x8010A4CC, 7);
        facing = facing_table[bits & 7];
        goto pick_speed;
    facing_bit_3_set:
        BLOCK(0x8010A4E8, 1);
        facing = no_facing_value;
    pick_speed:
        JOIN(0x8010A4EC, 3);
        if (!subject->higher_slab_speed()) goto lower_speed_chosen;
        BLOCK(0x8010A4F8, 2);
        slab_speed = higher_speed;
        goto signed_speed;
    lower_speed_chosen:
        BLOCK(0x8010A500, 1);
        slab_speed = lower_speed;
    signed_speed:
        JOIN(0x8010A504, 2);
        if (u8(facing - direction) < 0x80) goto positive_speed;
        BLOCK(0x8010A50C, 4);
        slab->speed() = -slab_speed;
        goto call_8001E860;
    positive_speed:
        BLOCK(0x8010A51C, 3);
        slab->speed() = slab_speed;
    call_8001E860:
        JOIN(0x8010A528, 2);
        CALL(resident_8001E860(subject, slab, link, placed ? put_under_a3 : 0), 0x8010A530, 2);
        end_walk();
    finish:
        JOIN(0x8010A538, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::slab_contact

BODY(stage_o, func_8010A138, stage_o::slab_contact::other_actor_tilted_slab_contact());
