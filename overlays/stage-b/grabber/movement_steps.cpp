// The grabber's movement steps, a frame at a time: the vertical step, the sway step, the half turn and the move.
#include "overlays/stage-b/grabber/grabber.h"

namespace stage_b::grabber {
namespace {

constexpr u8 ends_plus_y_step = 0x01, ends_minus_y_step = 0x80;  // in the contact flags
constexpr int half_turn_step = 128;

constexpr Frame frame{24, 16, s0, ra};
constexpr Ref<Grabber> self{s0};

/// The contact test, by the sign of the direction y. Answers whether there is contact.
Answer contact_test() {
    constexpr Int answer{v0};

    SECTION(0x8012EBC4) {
        if (self->direction_y() > 0) {
            if (self->contact_flags() & ends_plus_y_step) return done(true);
            CALL(call_80049250(self), 0x8012EBC4, 4);
            return done(answer == 1);
        }
        if (self->contact_flags() & ends_minus_y_step) return done(true);
        CALL(resident_800493E8(self, 0, s16(-self->reach_66())), 0x8012EC08, 2);
        return done(answer != 0);
    }
}

/// One frame of the vertical movement, until the countdown at +0x40 runs out. Answers a Move.
Answer vertical_step() {
    constexpr Var<s16> cap{a1};
    constexpr Int m{a3};
    enum { capping, capped };

    ROUTINE(0x8012EAF4, 10) {
        frame.open();
        self = a0;
        SELECT(self->move_phase())
        WHEN(capping) {
            if (self->speed() >= cap) {
                self->speed() = cap;
                self->move_phase() = capped;
            }
        }
        WHEN(capped) {
        }
        else {
            BLOCK(0x8012EB1C, 6);
            return frame.ret(Move::nothing);
        }
        CALL(resident_80049760(self), 0x8012EB54, 15);
        self->heading_copy() = ref_heading;
        {
            // the direction is read before the speed
            const s16 direction_y = self->direction_y();
            const s16 speed = self->speed();
            m = mul(direction_y, speed);
        }
        self->fine_y() += m;
        CALL(resident_8004954C(self, self->half_64(), 0, m), 0x8012EB90, 13);
        RUN(0x8012EBC4, 0x8012EC08, contact_test());
        if (passed()) return frame.ret(Move::contact);
        BLOCK(0x8012EC10, 14);
        const s16 countdown = self->countdown();  // read before the speed
        return frame.ret((self->countdown() = countdown - (self->speed() >> 8)) < 0 ? Move::ran_out : Move::nothing);
    }
}

/// Moves y by a sine of the sequence phase.
Answer sway_step() {
    ROUTINE(0x8012F054, 7) {
        frame.open();
        self = a0;
        CALL(resident_sin(self->sequence_phase()), 0x8012F070, 8);
        self->fine_y() -= v0 <<= 6;
        return frame.ret();
    }
}

/// Makes half a turn, unless resident_turn_direction answers nonzero for the target heading and the heading. Answers
/// a Turn.
Answer turn_about() {
    constexpr Int turn_answer{v0};
    enum { starting, turning };

    ROUTINE(0x8012F32C, 14) {
        frame.open();
        self = a0;
        SELECT(self->move_phase())
        WHEN(starting) {
            CALL(resident_turn_direction(self->target_heading(), self->heading(), 1), 0x8012F36C, 16);
            if (turn_answer) return frame.ret(Turn::not_started);
            const s32 sense = self->side() ? -1 : 1;
            self->turn_step() = sense * half_turn_step;
            self->target_heading() = self->heading() + sense * half_turn;
            ++self->move_phase();
        }
        WHEN(turning) {
        }
        else return frame.ret(Turn::under_way);
        BLOCK(0x8012F3C0, 20);
        const s16 n = self->heading() += self->turn_step(), target = self->target_heading();
        return frame.ret((self->side() ? n <= target : n >= target) ? Turn::turned : Turn::under_way);
    }
}

/// Adds the speed times a direction component to a coordinate: the speed is read first, then the component.
void move_along(Ptr<Grabber> mover, Cell<s16> component, Cell<s32> coordinate) {
    const s16 speed = mover->speed();
    const s16 along = component;
    coordinate += mul(speed, along);
}

Answer move() {
    constexpr Ref<Grabber> mover{a0};
    constexpr Int keep_height{a1};

    ROUTINE(0x8012F4FC, 17) {
        move_along(mover, mover->direction_x(), mover->fine_x());
        move_along(mover, mover->direction_z(), mover->fine_z());
        if (keep_height) {
            BLOCK(0x8012F564, 2);
        } else {
            BLOCK(0x8012F540, 9);
            move_along(mover, mover->direction_y(), mover->fine_y());
        }
        return ret(0);
    }
}

}  // namespace
}  // namespace stage_b::grabber

BODY(stage_b, func_8012EAF4, grabber::vertical_step());
BODY(stage_b, func_8012F054, grabber::sway_step());
BODY(stage_b, func_8012F32C, grabber::turn_about());
BODY(stage_b, func_8012F4FC, grabber::move());
