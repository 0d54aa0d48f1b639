// An actor's contact response by the object's kind: a service case, which hands the pair to the resident program, and
// a cylinder case, a heading case, a no-push case and an angle case, each ending in a hit reaction or in settling.
#include "game/main_actor_contact.h"
#include "overlays/stage-a/contacts/steps.h"

namespace {

using namespace stage_a_contacts;

/// The case table: by the object's kind byte, which response it gets.
constexpr Table<u32> case_table{0x80108FA0};
constexpr int case_count = 6;

constexpr int step_limit_6 = 6, step_limit_16 = 16, settle_4A_step = 512;
constexpr int hit_state_byte = 3, hit_state = 2, hit_172_value = 120;

// The cases share their endings.
constexpr Address settle_16 = 0x8010D754, settle_6 = 0x8010D934;
constexpr Address whole_hit = 0x8010D88C, hit_after_main_state = 0x8010D8BC, hit_after_state = 0x8010D8CC;

constexpr Ref<MainActor> actor{s1};
constexpr Ref<Actor> object{s2};
constexpr Int target{a1};     // toward which A is settled
constexpr Int hit_angle{v1};  // the contact's direction, read before the hit reaction's first store

bool is_settling() { return actor->flag_halfword() & MainStatus::settling; }
s32 settling_target() { return object->y() + band_sum_below(actor, object); }

/// Settles A toward target by at most the step limit L. Passes if A +0x145 is 1 after the step.
Answer settle_toward(s32 L) {
    SECTION(0) {
        BLOCK(0x00, 6);
        if (s16(target - actor->y()) > L) {
            BLOCK(0x18, 2);
            target = actor->y() + L;
        }
        JOIN(0x20, 8);
        actor->y() = target;
        set_byte_1F800253_to_4();
        return done(actor->byte_145() == 1);
    }
}

Answer settle_by_16() {
    SECTION(0x8010D754) {
        JOIN(0x8010D754, 9);
        target = settling_target();
        if (actor->y() >= s16(target)) return done();
        RUN(0x8010D778, 0x8010D798, settle_toward(step_limit_16));
        if (passed()) {
            BLOCK(0x8010D7B8, 2);
            actor->half_4A() = 0;
        }
        return done();
    }
}

Answer settle_by_6() {
    SECTION(0x8010D934) {
        JOIN(0x8010D934, 3);
        if (actor->y() >= s16(target)) return done();
        RUN(0x8010D940, 0x8010D960, settle_toward(step_limit_6));
        if (passed()) {
            BLOCK(0x8010D980, 4);
            actor->half_4A() += settle_4A_step;
        }
        return done();
    }
}

Answer hit_reaction() {
    SECTION(0x8010D88C) {
        JOIN(0x8010D88C, 4);
        IF (object_gate_byte, OR(0x8010D89C, 5, has_flag_0x02_or_0x04(actor))) return done();
        BLOCK(0x8010D8B0, 3);
        hit_angle = contact_angle;
        actor->main_state() = Life::state_2;
        JOIN(0x8010D8BC, 4);
        actor->state() = hit_state;
        actor->state_byte() = hit_state_byte;
        JOIN(0x8010D8CC, 5);
        actor->sub_state() = 0;
        actor->half_172() = hit_172_value;
        actor->facing_byte() = to_byte_angle(hit_angle);
        return done();
    }
}

/// Passes when the cases act and the resident test finds the pair in contact.
template <auto test>
Answer is_touched() {
    SECTION(0) {
        IF (progress_800BF873, OR(0x00, 4, actor->flag_181())) return done(false);
        BLOCK(0x10, 2);
        CALL(test(actor, object), 0x18, 2);
        return done(v0 != 0);
    }
}

/// The built-in cylinder test; a settling actor is settled toward the object's y plus its own extent less its offset
/// (no term of the object's extent), by at most 6.
Answer cylinder_case() {
    constexpr Int dx{s3}, dz{s0}, limit{v1}, dy{a0}, offset_sum{a1};

    SECTION(0x8010D3BC) {
        if (progress_800BF873) return done();
        BLOCK(0x8010D3BC, 20);
        dx = actor->x() - object->x();
        dz = actor->z() - object->z();
        CALL(measure_distance(dx, dz), 0x8010D40C, 7);
        if (!within_reach(actor, object, v0)) return done();
        BLOCK(0x8010D428, 7);
        dy = actor->y() - object->y();
        offset_sum = band_sum_above(actor, object);
        if (is_settling()) {
            BLOCK(0x8010D444, 10);
            limit = actor->band_extent() + object->vertical_offset();
        } else {
            BLOCK(0x8010D46C, 8);
            limit = actor->band_extent() + object->band_extent();
        }
        JOIN(0x8010D48C, 4);
        if (!in_contact_window(dy, offset_sum, limit)) return done();
        BLOCK(0x8010D49C, 5);
        CALL(measure_direction(dx, dz), 0x8010D4B0, 6);
        contact_angle = v0;
        s3 = scratchpad;
        if (is_settling()) {
            BLOCK(0x8010D574, 4);
            if (actor->byte_164()) return done();
            BLOCK(0x8010D584, 14);
            actor->speed() >>= 1;
            target = object->y() + actor->band_extent() - actor->vertical_offset();
            return continue_at(settle_6);
        }
        BLOCK(0x8010D4C8, 5);
        if (!has_flag_0x04(actor)) {
            BLOCK(0x8010D4DC, 2);
            RUN(0x8010D4E4, 0x8010D508, push_out(actor, object, 15));
        }
        JOIN(0x8010D544, 4);
        IF (object_gate_byte, OR(0x8010D554, 5, has_flag_0x02_or_0x04(actor))) return done();
        BLOCK(0x8010D568, 3);
        hit_angle = contact_angle;
        actor->main_state() = Life::state_2;
        return continue_at(hit_after_main_state);
    }
}

/// Pushes A back opposite to its own heading, with no test of its +0x00 bits.
Answer heading_case() {
    SECTION(0x8010D5D0) {
        RUN(0x8010D5D0, 0x8010D5E8, is_touched<resident_80022F04>());
        if (!passed()) return done();
        BLOCK(0x8010D5F0, 4);
        actor->turn_code() = s3 = 2;
        CALL(resident_cos(actor->heading_140() + half_turn), 0x8010D600, 11);
        push_x = along_reach(actor, object, v0);
        CALL(resident_sin(actor->heading_140() + half_turn), 0x8010D62C, 16);
        place_beside(actor, object, push_x, along_reach(actor, object, v0));
        if (is_settling()) {
            BLOCK(0x8010D6B0, 8);
            return continue_at(settle_16);
        }
        IF (AT(0x8010D66C, 5, object_gate_byte), OR(0x8010D680, 5, has_flag_0x02_or_0x04(actor))) return done();
        BLOCK(0x8010D694, 7);
        hit_angle = contact_angle;
        actor->state_byte() = hit_state_byte;
        actor->main_state() = Life::state_2;
        actor->state() = hit_state;
        return continue_at(hit_after_state);
    }
}

/// Gives the hit reaction without a push, or settles A by at most 16.
Answer no_push_case() {
    SECTION(0x8010D6E4) {
        RUN(0x8010D6E4, 0x8010D6FC, is_touched<resident_8001F830>());
        if (!passed()) return done();
        BLOCK(0x8010D704, 5);
        if (!is_settling()) return continue_at(whole_hit);
        BLOCK(0x8010D718, 4);
        if (actor->byte_164()) return done();
        BLOCK(0x8010D728, 11);
        actor->speed() >>= 1;
        RUN(0x8010D754, 0x8010D7B8, settle_by_16());
        return done();
    }
}

Answer angle_case() {
    SECTION(0x8010D7D4) {
        RUN(0x8010D7D4, 0x8010D7EC, is_touched<resident_80022F04>());
        if (!passed()) return done();
        BLOCK(0x8010D7F4, 5);
        if (!is_settling()) {
            BLOCK(0x8010D808, 5);
            if (!has_flag_0x04(actor)) {
                BLOCK(0x8010D81C, 4);
                RUN(0x8010D82C, 0x8010D850, push_out(actor, object, 15));
            }
            RUN(0x8010D88C, 0x8010D8CC, hit_reaction());
            return done();
        }
        BLOCK(0x8010D8E0, 4);
        if (actor->byte_164()) return done();
        BLOCK(0x8010D8F0, 17);
        actor->speed() >>= 1;
        target = settling_target();
        RUN(0x8010D934, 0x8010D980, settle_by_6());
        return done();
    }
}

/// The service case acts only while the progress_flags byte at 0x800BF873 is nonzero, the other cases only while it is
/// 0.
Answer respond_by_kind(Table<u32> cases) {
    constexpr Frame frame{40, 16, s2, ra, s3, s1, s0};
    constexpr Int kind{v1};

    STORES(0x8010D338, 0x8010D340, 0x8010D344, 0x8010D348, 0x8010D34C, 0x8010D4C4, 0x8010D528, 0x8010D53C, 0x8010D570,
           0x8010D598, 0x8010D5F4, 0x8010D650, 0x8010D668, 0x8010D69C, 0x8010D6A4, 0x8010D6AC, 0x8010D740, 0x8010D79C,
           0x8010D7A4, 0x8010D7BC, 0x8010D870, 0x8010D884, 0x8010D8B8, 0x8010D8BC, 0x8010D8C4, 0x8010D8CC, 0x8010D8D0,
           0x8010D8DC, 0x8010D908, 0x8010D964, 0x8010D96C, 0x8010D98C);
    ROUTINE(0x8010D334, 12) {
        frame.open();
        actor = a0, object = a1;
        if ((kind = object->kind_byte_03()) >= case_count) goto finish;
        BLOCK(0x8010D364, 8);
        JUMP_OUT(cases[kind])
        CASE(0x8010D384, 5) {
            if (!progress_800BF873) goto finish;
            BLOCK(0x8010D398, 2);
            CALL(resident_8001EC3C(actor, object), 0x8010D3A0, 2);
        }
        CASE(0x8010D3A8, 5) RUN(0x8010D3BC, 0x8010D584, cylinder_case());
        CASE(0x8010D5BC, 5) RUN(0x8010D5D0, 0x8010D6B0, heading_case());
        CASE(0x8010D6D0, 5) RUN(0x8010D6E4, 0x8010D7B8, no_push_case());
        CASE(0x8010D7C0, 5) RUN(0x8010D7D4, 0x8010D980, angle_case());
        END_JUMP
    finish:
        JOIN(0x8010D990, 7);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8010D334, respond_by_kind(case_table));
