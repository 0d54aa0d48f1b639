// Downward currents of several shapes. They knock the main actor back; a settling one they only press down.
#include "game/main_actor_contact.h"
#include "overlays/stage-a/contacts/steps.h"

namespace {

using namespace stage_a_contacts;

/// By the current's variant: which shape it has.
constexpr Table<u32> shapes{0x80108FA0};
// Variants 0 to 5 index the shape table; touch_current leaves before reading the table when the
// variant is 6 or more.
constexpr int variant_count = 6;

// The two steps cap how far y may move in one call, while gentle_braking is an amount added to the
// vertical speed.
constexpr int gentle_step = 6, strong_step = 16, gentle_braking = 512;
constexpr int knocked_back = 2, recovery_frames = 120;

// The shapes share their endings.
constexpr Address strong_press = 0x8010D754, gentle_press = 0x8010D934;
// Three entries into hit(), each skipping more of it. Whoever enters late must already have made
// the skipped tests and stores and must have loaded hit_angle.
constexpr Address whole_hit = 0x8010D88C, hit_after_main_state = 0x8010D8BC, hit_after_state = 0x8010D8CC;

constexpr Ref<Player> player{s1};
constexpr Ref<Actor> current{s2};
constexpr Int lowest_y{a1};   // to which the current presses the main actor
constexpr Int hit_angle{v1};  // the contact's direction, read before the hit's first store

bool is_buoyant() { return player->status() & MainStatus::settling; }
s32 y_under_current() { return current->y() + clearance_below(player, current); }

/// Moves the main actor toward lowest_y. Passes if it is on its way up.
Answer press_down(s32 step) {
    // Block offsets count from the start because two callers run this at different addresses: 0x20
    // is 0x8010D798 in press_strongly and 0x8010D960 in press_gently.
    SECTION(0) {
        BLOCK(0x00, 6);
        // With y at 100, lowest_y at 130 and a step of 16, the gap of 30 is too large and lowest_y
        // becomes 116; with lowest_y at 110 the main actor goes all the way.
        if (s16(lowest_y - player->y()) > step) {
            BLOCK(0x18, 2);
            lowest_y = player->y() + step;
        }
        JOIN(0x20, 8);
        player->y() = lowest_y;
        note_ceiling_bump();
        return done(player->jump_phase() == 1);
    }
}

// Works out lowest_y itself, so an entry through strong_press needs only the player and current
// registers set.
Answer press_strongly() {
    SECTION(0x8010D754) {
        JOIN(0x8010D754, 9);
        lowest_y = y_under_current();
        // Without this test a main actor already lower would be raised: press_down caps only a
        // positive gap, so from y 150 with lowest_y 130 it would store 130 at once.
        if (player->y() >= s16(lowest_y)) return done();
        RUN(0x8010D778, 0x8010D798, press_down(strong_step));
        if (passed()) {
            BLOCK(0x8010D7B8, 2);
            player->vertical_speed() = 0;
        }
        return done();
    }
}

// Unlike press_strongly, this expects lowest_y from its caller, since touch_spout and touch_column
// work it out differently.
Answer press_gently() {
    SECTION(0x8010D934) {
        JOIN(0x8010D934, 3);
        if (player->y() >= s16(lowest_y)) return done();
        RUN(0x8010D940, 0x8010D960, press_down(gentle_step));
        if (passed()) {
            BLOCK(0x8010D980, 4);
            // Added again on each passing call, so -1300 becomes -788 and then -276, where
            // press_strongly clears the speed at once.
            player->vertical_speed() += gentle_braking;
        }
        return done();
    }
}

Answer hit() {
    SECTION(0x8010D88C) {
        JOIN(0x8010D88C, 4);
        // The reaction sets dealt_with further down, so a repeated contact stops here for as long
        // as that flag stands.
        IF (object_gate_byte, OR(0x8010D89C, 5, is_dealt_with_or_immovable(player))) return done();
        BLOCK(0x8010D8B0, 3);
        hit_angle = contact_angle;
        player->main_state() = Life::state_2;
        JOIN(0x8010D8BC, 4);
        player->state() = knocked_back;
        // A plain assignment, not an OR: whatever other flags the main actor had are dropped.
        player->flags() = ActorFlag::active | ActorFlag::dealt_with;
        JOIN(0x8010D8CC, 5);
        player->sub_state() = 0;
        player->timer_172() = recovery_frames;
        player->event() = to_byte_angle(hit_angle);
        return done();
    }
}

/// Passes when the current is running and the resident test finds the main actor in it.
template <auto test>
Answer is_caught() {
    SECTION(0) {
        // Either condition fails the contact before the resident test is called. touch_spout does
        // not come through here and looks only at the progress byte.
        IF (progress_800BF873, OR(0x00, 4, player->flag_181())) return done(false);
        BLOCK(0x10, 2);
        CALL(test(player, current), 0x18, 2);
        return done(v0 != 0);
    }
}

/// For a settling actor this one ends at the current's own y.
Answer touch_spout() {
    constexpr Int dx{s3}, dz{s0}, span{v1}, dy{a0}, lead{a1};

    SECTION(0x8010D3BC) {
        if (progress_800BF873) return done();
        BLOCK(0x8010D3BC, 20);
        dx = player->x() - current->x();
        dz = player->z() - current->z();
        CALL(measure_distance(dx, dz), 0x8010D40C, 7);
        if (!within_reach(player, current, v0)) return done();
        BLOCK(0x8010D428, 7);
        dy = player->y() - current->y();
        lead = clearance_above(player, current);
        // The window's span depends on the state: a settling main actor is measured with the
        // current's vertical offset, any other with the current's height.
        if (is_buoyant()) {
            BLOCK(0x8010D444, 10);
            span = player->height() + current->vertical_offset();
        } else {
            BLOCK(0x8010D46C, 8);
            span = player->height() + current->height();
        }
        JOIN(0x8010D48C, 4);
        if (!in_contact_window(dy, lead, span)) return done();
        BLOCK(0x8010D49C, 5);
        CALL(measure_direction(dx, dz), 0x8010D4B0, 6);
        contact_angle = v0;
        // This register held dx until now, so dx can't be read from here on.
        s3 = scratchpad;
        if (is_buoyant()) {
            BLOCK(0x8010D574, 4);
            if (player->contact_code()) return done();
            BLOCK(0x8010D584, 14);
            player->speed() >>= 1;
            // The current's own clearance plays no part here: with the current at y 200, a height
            // of 60 and a vertical offset of 20, lowest_y is 240.
            lowest_y = current->y() + player->height() - player->vertical_offset();
            return continue_at(gentle_press);
        }
        BLOCK(0x8010D4C8, 5);
        // Only immovability prevents the push. A main actor already dealt with is still moved out,
        // and just the hit is withheld below.
        if (!is_immovable(player)) {
            BLOCK(0x8010D4DC, 2);
            RUN(0x8010D4E4, 0x8010D508, push_out(player, current, 15));
        }
        JOIN(0x8010D544, 4);
        IF (object_gate_byte, OR(0x8010D554, 5, is_dealt_with_or_immovable(player))) return done();
        BLOCK(0x8010D568, 3);
        hit_angle = contact_angle;
        player->main_state() = Life::state_2;
        return continue_at(hit_after_main_state);
    }
}

/// Nothing gets through this one: even a settling or immovable actor is put back along its path.
Answer touch_curtain() {
    SECTION(0x8010D5D0) {
        RUN(0x8010D5D0, 0x8010D5E8, is_caught<test_actor_contact>());
        if (!passed()) return done();
        BLOCK(0x8010D5F0, 4);
        player->turn_code() = s3 = 2;
        CALL(resident_cos(player->facing() + half_turn), 0x8010D600, 11);
        // Has to be worked out before the sine call, which puts its own answer in v0 over the
        // cosine.
        push_x = along_reach(player, current, v0);
        CALL(resident_sin(player->facing() + half_turn), 0x8010D62C, 16);
        place_beside(player, current, push_x, along_reach(player, current, v0));
        if (is_buoyant()) {
            BLOCK(0x8010D6B0, 8);
            return continue_at(strong_press);
        }
        // Comes after the placement, so a closed gate withholds the hit but not the push.
        IF (AT(0x8010D66C, 5, object_gate_byte), OR(0x8010D680, 5, is_dealt_with_or_immovable(player))) return done();
        BLOCK(0x8010D694, 7);
        hit_angle = contact_angle;
        player->flags() = ActorFlag::active | ActorFlag::dealt_with;
        player->main_state() = Life::state_2;
        player->state() = knocked_back;
        // The flags, main state and state are stored above, which leaves only the sub-state, timer
        // and event to the shared ending.
        return continue_at(hit_after_state);
    }
}

/// This one never pushes sideways.
Answer touch_sheet() {
    SECTION(0x8010D6E4) {
        RUN(0x8010D6E4, 0x8010D6FC, is_caught<test_contact>());
        if (!passed()) return done();
        BLOCK(0x8010D704, 5);
        // Enters at the very start of hit(), because neither the gate nor the flags have been
        // tested on this path.
        if (!is_buoyant()) return continue_at(whole_hit);
        BLOCK(0x8010D718, 4);
        // A nonzero contact code leaves both speed and height as they are.
        if (player->contact_code()) return done();
        BLOCK(0x8010D728, 11);
        player->speed() >>= 1;
        RUN(0x8010D754, 0x8010D7B8, press_strongly());
        return done();
    }
}

// Joins the sideways push of touch_spout to the resident contact test; a settling main actor is
// not pushed but slowed and pressed gently.
Answer touch_column() {
    SECTION(0x8010D7D4) {
        RUN(0x8010D7D4, 0x8010D7EC, is_caught<test_actor_contact>());
        if (!passed()) return done();
        BLOCK(0x8010D7F4, 5);
        if (!is_buoyant()) {
            BLOCK(0x8010D808, 5);
            if (!is_immovable(player)) {
                BLOCK(0x8010D81C, 4);
                RUN(0x8010D82C, 0x8010D850, push_out(player, current, 15));
            }
            RUN(0x8010D88C, 0x8010D8CC, hit());
            return done();
        }
        BLOCK(0x8010D8E0, 4);
        if (player->contact_code()) return done();
        BLOCK(0x8010D8F0, 17);
        player->speed() >>= 1;
        // Must precede press_gently, which compares y with this value straight away. Here both
        // clearances count, unlike in touch_spout.
        lowest_y = y_under_current();
        RUN(0x8010D934, 0x8010D980, press_gently());
        return done();
    }
}

/// While the area is greyed out the currents do not run, and one variant is a solid instead.
Answer touch_current(Table<u32> cases) {
    constexpr Frame frame{40, 16, s2, ra, s3, s1, s0};
    constexpr Int variant{v1};

    STORES(0x8010D338, 0x8010D340, 0x8010D344, 0x8010D348, 0x8010D34C, 0x8010D4C4, 0x8010D528, 0x8010D53C, 0x8010D570,
           0x8010D598, 0x8010D5F4, 0x8010D650, 0x8010D668, 0x8010D69C, 0x8010D6A4, 0x8010D6AC, 0x8010D740, 0x8010D79C,
           0x8010D7A4, 0x8010D7BC, 0x8010D870, 0x8010D884, 0x8010D8B8, 0x8010D8BC, 0x8010D8C4, 0x8010D8CC, 0x8010D8D0,
           0x8010D8DC, 0x8010D908, 0x8010D964, 0x8010D96C, 0x8010D98C);
    ROUTINE(0x8010D334, 12) {
        frame.open();
        player = a0, current = a1;
        // The bound has to be checked before the jump, as the variant is used directly as the
        // table index.
        if ((variant = current->variant()) >= variant_count) goto finish;
        BLOCK(0x8010D364, 8);
        JUMP_OUT(cases[variant])
        CASE(0x8010D384, 5) {
            // The opposite of the test in the other cases: this one acts only while the progress
            // byte is nonzero.
            if (!progress_800BF873) goto finish;
            BLOCK(0x8010D398, 2);
            CALL(resident_8001EC3C(player, current), 0x8010D3A0, 2);
        }
        CASE(0x8010D3A8, 5) RUN(0x8010D3BC, 0x8010D584, touch_spout());
        CASE(0x8010D5BC, 5) RUN(0x8010D5D0, 0x8010D6B0, touch_curtain());
        CASE(0x8010D6D0, 5) RUN(0x8010D6E4, 0x8010D7B8, touch_sheet());
        CASE(0x8010D7C0, 5) RUN(0x8010D7D4, 0x8010D980, touch_column());
        END_JUMP
    finish:
        JOIN(0x8010D990, 7);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8010D334, touch_current(shapes));
