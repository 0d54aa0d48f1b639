// The prop class's behaviour routine: its life, the set-up case of each variant and the run case of each.
#include "overlays/stage-z/props/props.h"

namespace stage_z_props {
namespace {

using namespace table_set_up_actor;

// Dispatches a prop on its life state, then on its variant: a first call runs the variant's set-up
// case, later calls its run case, and an ending prop is handed to a resident routine. The body
// loads the record into s0 and the variant into v1, and the helpers read those registers instead
// of taking parameters, so they depend on being run from it. Set-up cases choose such things as a
// model, a set-up id or a starting pose, and two shared tails finish some of them.
constexpr Ref<Prop> self{s0};
constexpr Int variant{v1};

// ---- set-up ----

constexpr s32 set_up_id_84 = 84, set_up_id_42 = 42;

/// The first record that finds its bit clear takes sub-type 0 and sets the bit; every later one takes 1. The test runs
/// in the caller's block, and the byte that it reads is the one written back.
Answer claim_sub_type(u8 bit) {
    // The same register as variant, which is therefore lost once the claim byte has been read.
    constexpr Int claims{v1};

    // Blocks are counted from the caller's RUN address, so one body serves four places: 0x80130420
    // + 0x0C is 0x8013042C, the second address that its caller names.
    SECTION(0) {
        claims = claim_bits;
        // With bit 0x02 and claim_bits at 0x01 the test is 0, the byte becomes 0x03 and the prop
        // takes sub-type 0; the next prop with that bit finds it set and takes 1.
        if (claims & bit) {
            BLOCK(0x00, 3);
            self->sub_type() = 1;
            return done();
        }
        BLOCK(0x0C, 4);
        claim_bits = claims | bit;
        self->sub_type() = 0;
        return done();
    }
}

Answer set_up_case_801301D4() {
    SECTION(0x801301DC) {
        JOIN(0x801301DC, 3);
        // With the bit set the prop goes to end_at_set_up and skips the resident set-up call
        // below.
        if (progress_800BFE56_bit_0x20_set()) {
            BLOCK(0x801301E8, 2);
            end_at_set_up(self);
            return done();
        }
        BLOCK(0x801301F0, 5);
        // When the two are equal the prop starts in sub-state 2 and y is left alone; otherwise y
        // is set and the sub-state is left alone. Both go on to the same call.
        if (progress_800BF8CE == progress_255) {
            BLOCK(0x80130204, 2);
            self->sub_state_05() = sub_state_2;
        } else {
            BLOCK(0x8013020C, 2);
            self->y() = start_y_11100;
        }
        JOIN(0x80130214, 3);
        CALL(resident_80051B70(self, set_up_argument, set_up_id_20), 0x80130220, 2);
        return done();
    }
}

Answer set_up_case_80130228() {
    constexpr Int ends_set_up{v0};

    SECTION(0x80130230) {
        JOIN(0x80130230, 3);
        // Sub-type 0 starts 1000 units from the others, at -13200 against -12200, with its third
        // angle at 512; a nonzero sub-type starts directly in sub-state 2.
        if (self->sub_type()) {
            BLOCK(0x8013023C, 4);
            self->y() = -12200;
            self->third_angle() = 0;
            self->sub_state_05() = 2;
        } else {
            BLOCK(0x8013024C, 3);
            self->y() = -13200;
            self->third_angle() = 512;
        }
        JOIN(0x80130258, 8);
        self->z() = 17980;
        CALL(resident_80051B70(self, set_up_argument, set_up_id_84), 0x80130278, 2);
        // Nonzero means stop: the position is already written by then, but the halves, heading and
        // acceleration below are not.
        if (ends_set_up) return done();
        BLOCK(0x80130280, 8);
        self->half_BC() = 2048;
        self->half_BA() = 2048;
        self->half_B8() = 2048;
        self->heading() = 0;
        self->angle_54() = 0;
        self->vertical_acceleration() = 56;
        return done();
    }
}

/// Until progress byte 0x800BF8CD reads 255 takes set-up id 39; once it does, makes its child and takes id 44.
Answer set_up_case_801302C0() {
    // Bound to v0, so it is the allocation's answer and has to be used before anything else writes
    // v0.
    constexpr Ref<Prop> child{v0};

    SECTION(0x801302CC) {
        if (progress_800BFE56_bit_0x20_set()) {
            BLOCK(0x801302CC, 2);
            end_at_set_up(self);
            // The answer steers the caller: false skips the shared set-up call, true goes on to it
            // with the id in a2.
            return done(false);
        }
        BLOCK(0x801302D4, 4);
        if (progress_800BF8CD != progress_255) {
            BLOCK(0x801302E4, 3);
            self->second_sub_state() = 0;
            progress_800BF9EB = 0;
            a2 = set_up_id_39;
            return done(true);
        }
        BLOCK(0x801302F0, 6);
        CALL(resident_actor_alloc(0, 1, 3, 16), 0x80130308, 2);
        // A failed allocation costs only the child; the prop itself still goes on to sub_state_3
        // and set-up id 44.
        if (child) {
            BLOCK(0x80130310, 14);
            make_prop(child, spawned_variant, spawned_sub_type, self);
        }
        JOIN(0x80130348, 6);
        self->sub_state_05() = sub_state_3;
        a2 = set_up_id_44;
        return done(true);
    }
}

/// The set-up dispatch leaves to the host, which enters the routine again at the case.
Answer set_up_case() {
    constexpr Int ends_set_up{v0};

    SECTION(0x8013017C) {
        // The index is not compared here; the body checks variant against variant_count before it
        // runs this.
        JUMP_OUT(prop_setup_table[variant], v0)
        CASE(0x8013017C, 2) {
            CALL(build_five_parts(self), 0x80130184, 2);
        }
        CASE(0x8013018C, 8) {
            CALL(bind_model(self, model_13), 0x801301AC, 10);
            scale_model(self);
            goto model_tail;
        }
        CASE(0x801301D4, 2) {
            RUN(0x801301DC, 0x80130220, set_up_case_801301D4());
        }
        CASE(0x80130228, 2) {
            self->x() = 12867;
            RUN(0x80130230, 0x80130280, set_up_case_80130228());
        }
        CASE(0x801302A0, 2) {
            CALL(set_up_launch(self), 0x801302A8, 2);
        }
        CASE(0x801302B0, 2) {
            CALL(build_thirteen_parts(self), 0x801302B8, 2);
        }
        CASE(0x801302C0, 3) {
            RUN(0x801302CC, 0x80130348, set_up_case_801302C0());
            if (passed()) goto common_call;
        }
        CASE(0x80130360, 4) {
            a2 = set_up_id_40;
            goto common_call;
        }
        CASE(0x80130370, 3) {
            a2 = set_up_id_41;
            goto common_call;
        }
        CASE(0x80130394, 8) {
            CALL(bind_model(self, model_18), 0x801303B4, 4);
            set_up_model_18(self);
            goto model_tail;
        }
        CASE(0x801303D4, 8) {
            CALL(bind_model(self, model_11), 0x801303F4, 11);
            set_up_model_11(self);
            // The four claiming cases use separate bits, 0x01, 0x02, 0x04 and 0x08, so a claim by
            // one does not affect the sub-type given by another.
            RUN(0x80130420, 0x8013042C, claim_sub_type(0x01));
        }
        CASE(0x8013043C, 8) {
            CALL(bind_model(self, claiming_model_3), 0x8013045C, 9);
            set_up_claiming_model(self);
            RUN(0x80130480, 0x8013048C, claim_sub_type(0x02));
        }
        CASE(0x8013049C, 8) {
            CALL(bind_model(self, claiming_model_5), 0x801304BC, 9);
            set_up_claiming_model(self);
            RUN(0x801304E0, 0x801304EC, claim_sub_type(0x04));
        }
        CASE(0x801304FC, 8) {
            CALL(bind_model(self, claiming_model_4), 0x8013051C, 13);
            set_up_claiming_model(self);
            RUN(0x80130550, 0x8013055C, claim_sub_type(0x08));
        }
        CASE(0x8013056C, 4) {
            CALL(resident_80051B70(self, set_up_argument, set_up_id_42), 0x8013057C, 2);
            if (ends_set_up) return done();
            BLOCK(0x80130584, 23);
            self->heading() = 2048;
            self->third_angle() = 1024;
            self->angle_54() = 0;
            self->part(0)->half_02() = 64;
            self->part(0)->half_04() = -64;
        }
        END_JUMP
        return done();

    common_call:  // a2 holds the set-up id
        JOIN(0x8013037C, 2);
        // Entered with set-up id 39, 40, 41 or 44 in a2. A nonzero answer leaves the heading as it
        // was.
        CALL(resident_80051B70(self, set_up_argument, a2), 0x80130384, 2);
        if (ends_set_up) return done();
        BLOCK(0x8013038C, 2);
        self->heading() = set_up_heading;
        return done();

    model_tail:
        JOIN(0x801303C4, 4);
        write_model_tail(self);
        return done();
    }
}

// ---- running ----

/// Follows its parent's part 7: copies the integer x, y and z of that part.
void follow_parents_part() {
    // The parent has to exist and own at least eight parts, since index 7 is read straight away on
    // each frame.
    constexpr int followed_part = 7;
    const Ptr<Actor> parent = self->parent();
    self->shown_flag() = 1;
    self->x() = parent->part(followed_part)->x();
    self->y() = parent->part(followed_part)->y();
    self->z() = parent->part(followed_part)->z();
}

constexpr Address routine_end = 0x801307D0;

/// The run dispatch goes on inside the routine; a word that names no case leaves to the host.
Answer run_case() {
    constexpr Int sub_type{v1};

    SECTION(0x801305E0) {
        JUMP(prop_run_table[variant], v0)
        CASE(0x801305E0, 2) {
            CALL(run_five_parts(self), 0x801305E8, 2);
            return done();
        }
        CASE(0x801305F0, 4) {
            RUN(0x80130600, 0x80130690, raise_gate(self, 5));
            goto closing;
        }
        CASE(0x801306A4, 2) {
            CALL(run_drop(self), 0x801306AC, 2);
            return done();
        }
        CASE(0x801306B4, 4) {
            sub_type = self->sub_type();
            // Sub-type 0 has its own bounce, 1 and 2 share one, and 3 or more goes straight to the
            // closing.
            if (sub_type == 0) {
                BLOCK(0x801306C4, 2);
                CALL(bounce_sub_type_0(self), 0x801306CC, 2);
                goto closing;
            }
            BLOCK(0x801306D4, 2);
            if (sub_type >= 3) goto closing;
            BLOCK(0x801306DC, 4);
            CALL(bounce_sub_types_1_and_2(self), 0x801306EC, 2);
            goto closing;
        }
        CASE(0x801306F4, 2) {
            CALL(run_staged_sequence(self), 0x801306FC, 2);
            return done();
        }
        CASE(0x80130704, 2) {
            CALL(run_gated_pulse(self), 0x8013070C, 2);
            return done();
        }
        CASE(0x80130714, 5) {
            // The dormant state is stored before the closing, which still runs on this frame.
            if (sequence_progress_byte >= dormant_from_progress) {
                BLOCK(0x80130728, 2);
                self->lifecycle_byte() = PropLife::dormant;
            }
            goto closing;
        }
        CASE(0x80130744, 4) {
            // Only sub-type 0 launches; any other goes directly to the shared call, which sub-type
            // 0 reaches afterwards too.
            if (self->sub_type() == 0) {
                BLOCK(0x80130754, 2);
                CALL(launch_and_land(self), 0x8013075C);
            }
            goto call_80077B5C;
        }
        ALSO(0x8013075C);
        CASE(0x80130774, 19) {
            follow_parents_part();
            CALL(resident_800518FC(self), 0x801307C0, 2);
            return done();
        }
        // A table word equal to the routine's end gives its variant no work while running.
        WHEN(moved(routine_end)) {
            return done();
        }
        END_JUMP
        return done();

    call_80077B5C:
        BLOCK(0x8013075C, 4);
        // Here the shown flag is set before the resident call, while the closing sets it after its
        // own.
        set_shown_flag(self);
        CALL(resident_80077B5C(self), 0x8013076C, 2);
        return done();

    closing:
        JOIN(0x80130730, 2);
        CALL(resident_800517F8(self), 0x80130738, 3);
        set_shown_flag(self);
        return done();
    }
}

Answer prop_behaviour_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int life{v1};

    ROUTINE(0x801300F4, 8) {
        frame.open();
        self = a0;
        life = self->lifecycle_byte();
        // Splits the states other than running: below 2 goes to set-up, while 2 or more is handed
        // over if it is ending and otherwise does nothing.
        v0 = word(life) < 2;
        if (life != PropLife::running) {
            BLOCK(0x80130114, 2);
            if (v0 == 0) {
                v0 = PropLife::ending;
                BLOCK(0x8013011C, 2);
                if (life == PropLife::ending) goto hand_over;
                BLOCK(0x80130124, 2);
                goto finish;
            }
            BLOCK(0x8013012C, 6);
            variant = self->variant();
            // Stored before the range check, so a prop whose variant is out of range also becomes
            // running and then does nothing on later frames.
            self->lifecycle_byte() = PropLife::running;
            v0 = word(variant) < variant_count;
            if (word(variant) >= variant_count) goto finish;
            BLOCK(0x80130144, 5);
            RUN(0x8013017C, 0x80130584, set_up_case());
            goto finish;
        }
        BLOCK(0x80130158, 4);
        variant = self->variant();
        v0 = word(variant) < variant_count;
        if (word(variant) >= variant_count) goto finish;
        BLOCK(0x80130168, 5);
        RUN(0x801305E0, 0x801307C0, run_case());
        goto finish;

    hand_over:
        BLOCK(0x801307C8, 2);
        CALL(resident_8007A624(self), routine_end);
    finish:
        BLOCK(routine_end, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z_props

BODY(stage_z, func_801300F4, stage_z_props::prop_behaviour_body());
