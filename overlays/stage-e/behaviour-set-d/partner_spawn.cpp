// The set D object's partner: made at its position and moved 48 less in x, linked both ways; and the end of the
// object's run, which lets the partner go, has a record made at its position, calls resident_8003116C with code 36
// there and counts the variant's completion.
#include "game/stage-e/routines.h"
#include "overlays/stage-e/behaviour-set-d/set_d.h"

namespace stage_e::set_d {
namespace {

constexpr s32 partner_code = 0x201, end_code = 36, end_argument = -10;
constexpr s16 partner_shift = 48;
// Here it makes a record at the object.
constexpr Routine spawn_kind_6_or_7{0x80112DD8};  // set D calls it the follow-up spawner

Answer spawn_partner_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetDObject> self{s0};
    constexpr Ref<Actor> partner{v0};

    ROUTINE(0x8011DFEC, 8) {
        frame.open();
        self = a0;
        CALL(resident_8003116C(partner_code, self->position(), 0), 0x8011E00C, 2);
        if (partner == 0) goto done;
        BLOCK(0x8011E014, 4);
        partner->partner_link() = self;
        self->partner() = partner;
        partner->byte_07() = 0;
        partner->x() = s16(u16(partner->x()) - partner_shift);
    done:
        JOIN(0x8011E024, 4);
        return frame.ret();
    }
}

Answer end_run_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetDObject> self{s0};
    constexpr Ref<Actor> partner{v0};

    ROUTINE(0x8011E040, 8) {
        frame.open();
        self = a0;
        partner = self->partner();
        if (partner == 0) goto make_records;
        BLOCK(0x8011E060, 2);
        partner->lifecycle_byte() = Life::state_3;  // 3 ends the partner record
        self->partner() = 0;
    make_records:
        JOIN(0x8011E068, 2);
        CALL(spawn_kind_6_or_7(self), 0x8011E070, 4);
        CALL(resident_8003116C(end_code, self->position(), end_argument), 0x8011E080, 13);
        {
            const u8 variant = self->variant() & ~inert;
            completion_counters = u8(completion_counters + (1u << ((2 * variant) & 31)));
        }
        self->lifecycle_byte() = Lifecycle::hand_off;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::set_d

BODY(stage_e, func_8011DFEC, stage_e::set_d::spawn_partner_body());
BODY(stage_e, func_8011E040, stage_e::set_d::end_run_body());
