// An object that hops from one fixed point to another on a half-sine arc, taking as many frames as its parent's
// countdown gives, and switches to its end state once that countdown reads 0.
#include "game/game.h"
#include "game/maths.h"
#include "game/stage-z/contest_object.h"
#include "game/stage-z/routines.h"

namespace stage_z::point_hop {
namespace {

// Spawns and runs an object that moves between two entries of a point table. The spawner stores
// two table indices, a kind number and the parent; the behaviour routine then goes through set-up,
// hopping and end by the main state byte. While hopping, hop_step_body loads the record, both
// points and the parent into shared registers and runs set_off until the hop has begun, then
// travel on later calls. set_off must come first, because it stores the direction, speed and start
// distance that travel reads.
struct HopPoint : Record {
    static constexpr u32 size = 6;
    FIELD(u16, x, 0)
    FIELD(u16, y, 2)
    FIELD(u16, z, 4)
};
constexpr Array<HopPoint> hop_point_table{0x8013F4D4};

// The parent is the contest's leading member, which spawns the hop objects in its waves; they read its countdown and
// never write it.
using contest::ContestObject;

struct PointHop : Actor {
    FIELD(u8, kind_number, 0x03)
    FIELD(u8, hop_phase, 0x05)
    FIELD(u8, byte_47, 0x47)
    FIELD(s16, direction_cosine, 0x48)  // the cosine of the travel direction ÷ 16
    FIELD(s16, start_distance, 0x4A)
    FIELD(s16, direction_sine, 0x4C)  // its sine ÷ 16
    FIELD(u16, half_5A, 0x5A)
    FIELD(u16, half_5C, 0x5C)
    TABLE(u16, halves_7A, 0x7A)  // three
    FIELD(s16, start_index, 0x80)
    FIELD(s16, target_index, 0x82)
    FIELD(Ptr<ContestObject>, parent, 0x10)
};

constexpr Routine hop_object_behaviour{0x80133CCC}, hop_step{0x80133A3C};
// set_off moves starting on to travelling by adding 1, so the two must stay adjacent and in this
// order.
enum Phase : u8 { starting, travelling };
/// Values of the main state byte +4.
struct MainState {
    enum : u8 { set_up, hopping, state_2, end };
};

/// The kind number of each kind bit.
constexpr u8 kind_of_bit(u32 bit) { return bit == 1 ? 3 : bit == 2 ? 1 : bit == 4 ? 2 : 0; }

/// (parent, kind bit, start index, target index): the new record, or 0.
Answer spawn_hop_object_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<ContestObject> parent{s0};
    constexpr Int kind_bit{s1}, start_index{s2}, target_index{s3};
    constexpr Ref<PointHop> made{v1};

    ROUTINE(0x80133DA4, 14) {
        frame.open();
        parent = a0;
        kind_bit = a1 & 0xFF;
        start_index = a2 & 0xFF;
        target_index = a3 & 0xFF;
        CALL(resident_actor_alloc_alt(0, 3, 1), 0x80133DDC, 3);
        made = v0;
        if (!made) goto finish;
        BLOCK(0x80133DE8, 3);
        PASS(0x80133DF4, 2, kind_bit != 2);
        PASS(0x80133DFC, 2, kind_bit < 3 && kind_bit != 2);
        PASS(0x80133E04, 2, kind_bit < 3 && kind_bit != 2 && kind_bit != 1);
        PASS(0x80133E0C, 3, kind_bit >= 3);
        PASS(0x80133E18, 2, kind_bit >= 3 && kind_bit != 4);
        PASS(0x80133E20, 2, kind_bit > 4);
        PASS(0x80133E28, 2, kind_bit > 4 && kind_bit < 8);
        PASS(0x80133E30, 2, kind_bit > 8);
        // A kind bit other than 1, 2, 4 or 8 matches no case and leaves the kind number as the
        // allocation gave it, while the fields below are still filled in.
        SELECT(kind_bit)
        WHEN(1) {
            BLOCK(0x80133E38, 1);
            made->kind_number() = kind_of_bit(1);
        }
        WHEN(2) {
            BLOCK(0x80133E3C, 1);
            made->kind_number() = kind_of_bit(2);
        }
        WHEN(4) {
            BLOCK(0x80133E40, 1);
            made->kind_number() = kind_of_bit(4);
        }
        WHEN(8) {
            BLOCK(0x80133E44, 1);
            made->kind_number() = kind_of_bit(8);
        }
        JOIN(0x80133E48, 9);
        made->start_index() = start_index;
        made->target_index() = target_index;
        made->behaviour() = hop_object_behaviour;
        made->parent() = parent;
        made->byte_28() |= 0x80;
    finish:
        BLOCK(0x80133E6C, 8);
        return frame.ret(made);
    }
}

// ---- the hop ----

constexpr Ref<PointHop> self{s0};
// hop_step_body fills self, parent, start and target before it runs set_off or travel; they sit in
// s registers because both helpers make calls between their uses.
constexpr Ref<ContestObject> parent{s1};
constexpr Ref<HopPoint> start{s2}, target{s3};

/// A difference of two coordinates, cut to 16 bits; the one taken from is read first.
s32 gap(Cell<u16> to, Cell<u16> from) {
    const u32 taken = to;
    const u32 subtracted = from;
    return s16(taken - subtracted);
}
s32 gap(Cell<u16> to, Cell<s16> from) {
    const u32 taken = to;
    const u32 subtracted = u16(from);
    return s16(taken - subtracted);
}

/// The move along one axis: its factor (c or s) times the speed v, the factor read first.
s32 step_along(Cell<s16> factor) {
    const s32 c_or_s = factor;
    return mul(c_or_s, self->speed());
}

Answer set_off() {
    constexpr Int direction{s4}, distance{s4}, dividend{v1}, divisor{a1};
    constexpr Int dx{a2}, dz{a3};

    SECTION(0x80133AAC) {
        BLOCK(0x80133AAC, 4);
        // Returns with the phase still at starting, so the set-off is tried again on the next
        // call. The test also keeps a countdown of 0 away from the division below.
        if (parent->countdown_BF() == 0) return done();
        BLOCK(0x80133ABC, 22);
        self->x() = start->x();
        self->y() = start->y();
        self->z() = start->z();
        dx = gap(target->x(), start->x());
        dz = gap(target->z(), start->z());
        CALL(resident_atan2(dz, dx), 0x80133B14, 3);
        direction = v0 & angle_mask;
        CALL(resident_cos(direction), 0x80133B20, 4);
        self->direction_cosine() = s32(v0) >> 4;
        CALL(resident_sin(direction), 0x80133B30, 10);
        self->direction_sine() = s32(v0) >> 4;
        // Worked out again because the calls above may overwrite a2 and a3, where dx and dz live.
        dx = gap(target->x(), start->x());
        dz = gap(target->z(), start->z());
        {
            const s32 dx2 = mul(dx, dx);
            a0 = dx2 + mul(dz, dz);
        }
        CALL(resident_isqrt(a0), 0x80133B58, 7);
        distance = v0;
        self->start_distance() = distance;
        // The speed is the distance times 256 over the countdown: 1000 units in 20 frames give
        // 256000 / 20 = 12800. These 8 added bits and the 8 of the direction factor make up the 16
        // fraction bits of a step.
        dividend = s16(distance) << 8;
        divisor = parent->countdown_BF();
        RUN(0x80133B74, 0x80133B8C, checked_divide(dividend, divisor));
        JOIN(0x80133B90, 7);
        ++self->hop_phase();
        self->speed() = quotient();
        return done();
    }
}

/// The way along moves the record from start to target; its height follows the target point's y, less up to 256
/// units half-way.
Answer travel() {
    constexpr Int remaining{v0}, dividend{v1}, divisor{a1}, arc_angle{a0};
    constexpr Int dx{a2}, dz{a3};

    SECTION(0x80133BAC) {
        BLOCK(0x80133BAC, 2);
        CALL(resident_8007778C(self), 0x80133BB4, 33);
        self->fine_x() += step_along(self->direction_cosine());
        self->fine_z() += step_along(self->direction_sine());
        dx = gap(target->x(), self->x());
        dz = gap(target->z(), self->z());
        {
            const s32 dx2 = mul(dx, dx);
            a0 = dx2 + mul(dz, dz);
        }
        CALL(resident_isqrt(a0), 0x80133C38, 5);
        remaining = s16(v0);
        s4 = remaining;
        dividend = half_turn;
        // The start distance is a divisor, so the two table points must differ in x or z. The
        // quotient is the whole-number angle for one unit travelled; with half the distance left,
        // the arc angle is near half of half_turn, where the sine peaks.
        divisor = self->start_distance();
        RUN(0x80133C4C, 0x80133C64, checked_divide(dividend, divisor));
        JOIN(0x80133C68, 8);
        // The start distance is the divisor, read once.
        arc_angle = mul(quotient(), divisor - s4);
        CALL(resident_sin(arc_angle), 0x80133C88, 8);
        // The height is set anew from the target's y and not added up, so a start point at another
        // height counts only until the first travelling call. A sine of 4096 takes off 256.
        self->y() = target->y() - (s32(v0) >> 4);
        // The countdown, not the distance, ends the hop: the record stops where it stands, without
        // being set onto the target, and the behaviour routine meets the end state on its next
        // call.
        if (parent->countdown_BF() == 0) {
            BLOCK(0x80133CA8, 1);
            self->main_state() = MainState::end;
        }
        return done();
    }
}

Answer hop_step_body() {
    // s4 is saved here on behalf of set_off and travel, which write it without a frame of their
    // own.
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Int hop_phase{v1};

    ROUTINE(0x80133A3C, 24) {
        frame.open();
        self = a0;
        start = hop_point_table[self->start_index()];
        target = hop_point_table[self->target_index()];
        hop_phase = self->hop_phase();
        parent = self->parent();
        if (hop_phase != travelling) {
            BLOCK(0x80133A9C, 2);
            if (hop_phase == starting) {
                RUN(0x80133AAC, 0x80133B90, set_off());
            } else {
                BLOCK(0x80133AA4, 2);
            }
        } else {
            RUN(0x80133BAC, 0x80133CA8, travel());
        }
        BLOCK(0x80133CAC, 8);
        return frame.ret();
    }
}

// ---- its main states ----

constexpr int kind_number_offset = 20, value_6144 = 6144;

Answer hop_object_behaviour_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<PointHop> record{s0};
    constexpr Int main_state{v1};

    ROUTINE(0x80133CCC, 8) {
        frame.open();
        record = a0;
        main_state = record->main_state();
        PASS(0x80133CEC, 2, main_state != MainState::hopping);
        PASS(0x80133CF4, 2, main_state == MainState::set_up);
        PASS(0x80133CFC, 2, main_state < 0);
        PASS(0x80133D04, 2, main_state >= MainState::state_2);
        PASS(0x80133D0C, 2, main_state >= MainState::end);
        PASS(0x80133D14, 2, main_state > MainState::end);
        SELECT(main_state)
        WHEN(MainState::set_up) {
            BLOCK(0x80133D1C, 8);
            record->resource() = resource_800ECF80;
            // Kind numbers 0 to 3 pass 20 to 23 as the last argument; kind bit 4, stored as kind
            // number 2, passes 22.
            CALL(resident_80077B38(record, table_80140E40, record->kind_number() + kind_number_offset), 0x80133D3C, 16);
            record->byte_0B() = 17;
            record->halves_7A(2) = value_6144;
            record->halves_7A(1) = value_6144;
            record->halves_7A(0) = value_6144;
            record->byte_0D() = 0;
            record->half_5C() = 0;
            record->byte_47() = 0;
            record->half_5A() = 0;
            record->byte_08() = 10;
            // Takes effect on the next call, as main_state was read once at the top, so the set-up
            // call makes no hop step.
            ++record->main_state();
        }
        WHEN(MainState::hopping) {
            BLOCK(0x80133D7C, 2);
            CALL(hop_step(record), 0x80133D84, 2);
        }
        WHEN(MainState::end) {
            BLOCK(0x80133D8C, 2);
            CALL(resident_8007A624(record), 0x80133D94);
        }
        BLOCK(0x80133D94, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::point_hop

BODY(stage_z, func_80133DA4, point_hop::spawn_hop_object_body());
BODY(stage_z, func_80133A3C, point_hop::hop_step_body());
BODY(stage_z, func_80133CCC, point_hop::hop_object_behaviour_body());
