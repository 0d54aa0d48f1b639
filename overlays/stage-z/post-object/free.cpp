// The post object's free phase: one of its own action routines on each frame that all gates allow, and the integer
// half of its z kept inside the zone of its post.
#include "overlays/stage-z/post-object/post.h"

namespace stage_z::post_object {
namespace {

constexpr Table<u32> action_table{0x80109A6C};
constexpr u8 action_count = 12;
constexpr int periodic_call_a0 = 6, periodic_call_a1 = 30, periodic_call_a2 = -40;

/// The actions besides the movements, which the action choice also picks from.
/// Stage Z's post object: the two waits are its "pause action" and "second pause action".
constexpr Routine long_wait_then_choose{0x80126924}, sized_wait_then_choose{0x801269B8}, return_at_once{0x80126AB4};

/// The zone kinds that limit z; any other kind has no limit.
enum ZoneKind : u8 { zone_1 = 1, zone_8 = 8, zone_6 = 6 };
constexpr int zone_1_lower = 11630;
constexpr int zone_8_lower = 7519, zone_8_upper = 9776, zone_6_lower = 7825, zone_6_upper = 10080;

constexpr Ref<PostObject> self{s0};

/// One of the four action routines that the table calls after it sets +0x64 to 0 or 1.
/// RUN(first, first + 0x08, ...).
Answer act(Routine action) {
    SECTION(0) {
        JOIN(0x00, 2);
        CALL(action(self), 0x08, 2);
        return done();
    }
}

/// Holds z inside the zone of its post.
Answer keep_in_zone() {
    constexpr Int k{v1}, one{a0}, upper{v0}, lower{a1}, limit{v0};

    SECTION(0x8011F0A8) {
        one = 1;
        if ((k = self->zone_kind()) == zone_1) {
            BLOCK(0x8011F0CC, 5);
            if (self->z() >= zone_1_lower) return done();
            BLOCK(0x8011F0E0, 2);
            self->z() = zone_1_lower;
            goto limit_applied;
        }
        JOIN(0x8011F0A8, 5);
        if (k == zone_8) {
            BLOCK(0x8011F0E8, 2);
            upper = zone_8_upper;
            lower = zone_8_lower;
        } else {
            BLOCK(0x8011F0BC, 2);
            if (k != zone_6) {
                BLOCK(0x8011F0C4, 2);
                return done();
            }
            BLOCK(0x8011F0F0, 2);
            upper = zone_6_upper;
            lower = zone_6_lower;
        }
        JOIN(0x8011F0F8, 2);
        if (self->z() > upper) {
            BLOCK(0x8011F100, 5);
            limit = upper;
        } else {
            BLOCK(0x8011F114, 2);
            if (self->z() >= lower) return done();
            BLOCK(0x8011F11C, 2);
            limit = lower;
        }
        JOIN(0x8011F124, 1);
        self->z() = limit;
    limit_applied:
        JOIN(0x8011F128, 1);
        self->half_66() = one;
        return done();
    }
}

Answer be_free_body() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Int progress{s1}, gate_answer{v0}, action{v1};

    ROUTINE(0x8011EF40, 10) {
        frame.open();
        progress = progress_flags;
        self = a0;
        if (progress_800BF816) goto leave;
        BLOCK(0x8011EF68, 2);
        CALL(resident_8007778C(self), 0x8011EF70, 2);
        CALL(push_if_in_current_zone(self), 0x8011EF78, 2);
        if (!gate_answer) goto limits;
        BLOCK(0x8011EF80, 4);
        if (!self->flag()) goto limits;
        BLOCK(0x8011EF90, 4);
        if (progress_800BF809) goto limits;
        BLOCK(0x8011EFA0, 4);
        if (object_gate_byte) goto limits;
        BLOCK(0x8011EFB0, 5);
        if ((action = self->action_number()) >= action_count) goto limits;
        BLOCK(0x8011EFC4, 7);
        JUMP(action_table[action])
        CASE(0x8011EFE0, 2) {
            self->half_64() = 0;
            RUN(0x8011EFF0, 0x8011EFF8, act(run_bounce_and_drop));
        }
        CASE(0x8011EFE8, 2) {
            self->half_64() = 1;
            return continue_at(0x8011EFF0);
        }
        CASE(0x8011F000, 2) {
            self->half_64() = 0;
            RUN(0x8011F010, 0x8011F018, act(rise_and_dive));
        }
        CASE(0x8011F008, 2) {
            self->half_64() = 1;
            return continue_at(0x8011F010);
        }
        CASE(0x8011F020, 2) {
            self->half_64() = 0;
            RUN(0x8011F030, 0x8011F038, act(repeated_hop));
        }
        CASE(0x8011F028, 2) {
            self->half_64() = 1;
            return continue_at(0x8011F030);
        }
        CASE(0x8011F040, 2) {
            self->half_64() = 0;
            RUN(0x8011F050, 0x8011F058, act(computed_arc));
        }
        CASE(0x8011F048, 2) {
            self->half_64() = 1;
            return continue_at(0x8011F050);
        }
        CASE(0x8011F060, 2) CALL(computed_arc_without_horizontal_movement(self), 0x8011F068, 2);
        CASE(0x8011F070, 2) CALL(long_wait_then_choose(self), 0x8011F078, 2);   // the pause action
        CASE(0x8011F080, 2) CALL(sized_wait_then_choose(self), 0x8011F088, 2);  // the second pause action
        CASE(0x8011F090, 2) CALL(return_at_once(self), 0x8011F098);
        END_JUMP
    limits:
        BLOCK(0x8011F098, 4);
        RUN(0x8011F0A8, 0x8011F128, keep_in_zone());
        BLOCK(0x8011F12C, 7);
        CALL(resident_800493E8(self, 0, s16(-u16(self->extents(2)))), 0x8011F148, 4);
        if (self->flag()) {
            BLOCK(0x8011F158, 2);
            CALL(resident_80076D68(self), 0x8011F160, 2);
            CALL(resident_800518FC(self), 0x8011F168, 6);
            if (self->record_38()->half_02() == 1) {
                BLOCK(0x8011F180, 5);
                if ((scratch_1F80017C & 7) == 0) {
                    BLOCK(0x8011F194, 3);
                    CALL(resident_80074590(periodic_call_a0, periodic_call_a1, periodic_call_a2), 0x8011F1A0);
                }
            }
        }
        BLOCK(0x8011F1A0, 2);
        self->flag_29() = 0;
        self->byte_5F() = 0;
    leave:
        BLOCK(0x8011F1A8, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::post_object

BODY(stage_z, func_8011EF40, stage_z::post_object::be_free_body());
