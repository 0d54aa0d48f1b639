// An enemy with a sting. It is safe to land on, and reports a contact from every other side.
#include "overlays/stage-a/contacts/steps.h"

namespace {

using namespace stage_a_contacts;

// Tests the main actor first against the sting, as a point with margins, and then against the body
// as a solid. A body contact ends in a landing, a push sideways or a bump from below, chosen by
// the depth of the overlap and the sign of its offset. touch_stinger makes the choice and returns
// the outcome in v0, while its helpers read the overlap from the registers it filled.
struct Stinger : Actor {
    FIELD(Ptr<Part>, sting, 0xCC)
};

constexpr int untouched = 0;  // beside the values of ContactResult
// Below this depth a contact from above lands without looking at the sideways overlap: 25 in
// height and 5 sideways lands, while 26 and 5 is pushed aside.
constexpr int landing_depth = 26;
constexpr int on_its_back = 14;  // a sub-state
constexpr PointMargins sting_margins{.reach = 40, .top = 25, .span = 50};

constexpr Ref<Player> player{s1};
constexpr Ref<Stinger> stinger{s4};
constexpr Overlap overlap{.dx = s7, .dz = s6, .distance = s5, .gap = s3, .clearance = s0, .offset = s2};

void place_at_stinger() { place_at_height(player, stinger->y() + s16(overlap.offset)); }

Answer push_aside() {
    SECTION(0x8010CB88) {
        BLOCK(0x8010CB88, 5);
        // An immovable actor keeps its position, but its turn code is still updated below.
        if (!is_immovable(player)) {
            BLOCK(0x8010CB9C, 3);
            RUN(0x8010CBA8, 0x8010CBCC, push_out(player, stinger, 15));
        }
        JOIN(0x8010CC08, 4);
        CALL(measure_turn_of(player), 0x8010CC18, 6);
        set_turn_code(player, v0);
        return done();
    }
}

Answer land() {
    SECTION(0x8010CC58) {
        BLOCK(0x8010CC58, 5);
        // Asked again here because a deeper contact arrives without passing the caller's own test
        // for rising.
        if (is_rising(player)) return done(untouched);
        BLOCK(0x8010CC6C, 13);
        player->contact() = true;
        player->vertical_speed() = 0;
        place_at_stinger();
        stinger->contact() = true;
        if (player->main_state() >= Life::state_2) {
            BLOCK(0x8010CCD0, 2);
            CALL(report_landing(player), 0x8010CCD8);
        } else IF (AT(0x8010CCA0, 4, player->state() != PlayerState::moved_by_object)) {
            // Reached only when the actor is not yet in this state, so that standing on the
            // stinger does not restart it at each contact.
            BLOCK(0x8010CCB0, 8);
            player->contact() = true;
            end_flight(player);
            enter_state(player, PlayerState::moved_by_object, on_its_back);
        }
        BLOCK(0x8010CCD8, 2);
        return done(ContactResult::on_top);
    }
}

Answer bump_from_below() {
    SECTION(0x8010CCE0) {
        BLOCK(0x8010CCE0, 4);
        // While the gate is set, the actor is neither moved nor slowed, yet the contact is still
        // reported and the caller still answers underneath.
        if (!ceiling_bump_gate) {
            BLOCK(0x8010CCF0, 11);
            note_ceiling_bump();
            place_at_stinger();
            // Upward speed is negative, so this stops a rise and leaves a fall as it is.
            IF (player->jump_phase() == 1, AND(0x8010CD1C, 4, player->vertical_speed() < 0)) {
                BLOCK(0x8010CD2C, 2);
                player->vertical_speed() = 0;
            }
        }
        JOIN(0x8010CD34, 1);
        JOIN(0x8010CD38, 7);
        CALL(report_contact_at_angle(player, nullptr, 1), 0x8010CD54, 1);
        return done();
    }
}

/// The sting comes first: while the main actor touches that, the body is not solid.
Answer touch_stinger() {
    constexpr Frame frame{56, 16, s1, s4, ra, s7, s6, s5, s3, s2, s0};
    // The sting's pointer and differences occupy s2, s3 and s0, which overlap then reuses for
    // offset, gap and clearance. The sting must therefore be dealt with before the body is
    // measured.
    constexpr Ref<Part> sting{s2};
    constexpr Ref<Actor> culprit{a1};
    constexpr Int sting_dx{s3}, sting_dz{s0}, result{v0};

    STORES(0x8010C910, 0x8010C918, 0x8010C920, 0x8010C924, 0x8010C928, 0x8010C92C, 0x8010C930, 0x8010C934, 0x8010C938,
           0x8010C9E0, 0x8010CB04, 0x8010CBEC, 0x8010CC00, 0x8010CC28, 0x8010CC3C, 0x8010CC70, 0x8010CC78, 0x8010CC84,
           0x8010CC88, 0x8010CCB0, 0x8010CCB4, 0x8010CCB8, 0x8010CCBC, 0x8010CCC0, 0x8010CCC4, 0x8010CCCC, 0x8010CCFC,
           0x8010CD0C, 0x8010CD2C, 0x8010CD50);
    ROUTINE(0x8010C90C, 31) {
        frame.open();
        player = a0, stinger = a1;
        sting = stinger->sting();
        RUN(0x8010C988, 0x8010C9E8, touch_point(player, sting, sting_margins, sting_dx, sting_dz));
        if (passed()) {
            BLOCK(0x8010C9F0, 5);
            // Only a touch of the sting names the stinger in the report; a push aside or a bump
            // passes null. The result is beside for the sting as well as for a push.
            culprit = stinger;
            goto report;
        }

        BLOCK(0x8010CA04, 20);
        RUN(0x8010CA54, 0x8010CA74, test_overlap(player, stinger, stinger, overlap, Bands::held));
        if (verdict() != Separation::none) {
            PASS(0x8010CAB4, 2, verdict() == Separation::in_height);
            result = untouched;
            goto finish;
        }
        RUN(0x8010CABC, 0x8010CB00, measure_contact(player, stinger, overlap, 5, Bands::held));
        if (overlap.is_from_above()) {
            BLOCK(0x8010CB14, 8);
            if (overlap.in_height() < landing_depth) {
                BLOCK(0x8010CB34, 5);
                if (!is_rising(player)) goto place;
                BLOCK(0x8010CB48, 2);
                result = untouched;
                goto finish;
            }
            BLOCK(0x8010CB50, 1);
        }
        JOIN(0x8010CB54, 13);
        if (overlap.sideways(player, stinger) < overlap.in_height()) {
            RUN(0x8010CB88, 0x8010CC18, push_aside());
            culprit = nullptr;
        report:
            JOIN(0x8010CC30, 4);
            CALL(report_contact_at_angle(player, culprit, 1), 0x8010CC40, 2);
            result = ContactResult::beside;
            goto finish;
        }

        BLOCK(0x8010CC48, 1);
    place:
        JOIN(0x8010CC4C, 3);
        // An offset of zero or less places the actor above and counts as a landing; a positive one
        // places it below.
        if (s16(overlap.offset) <= 0) {
            RUN(0x8010CC58, 0x8010CCD8, land());
            // land gives untouched for a rising actor and on_top otherwise, so its own answer is
            // passed on.
            result = verdict();
        } else {
            RUN(0x8010CCE0, 0x8010CD54, bump_from_below());
            result = ContactResult::underneath;
        }
    finish:
        JOIN(0x8010CD58, 11);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8010C90C, touch_stinger());
