// The child-list actor's driver, which runs the set-up and the run handler of the actor's variant, and the run
// handlers: two that test the main actor's +0x2A and +0x147, one on a five-step schedule of its child step, one that
// follows its parent and spawns another actor of the group, and one that steps its children's first angle.
#include "game/compare_tree.h"
#include "overlays/stage-d/child-list-actor/child_list_actor.h"

namespace stage_d::child_list_actor {
namespace {

// JUMP indexes these tables with no check of its own, so the unsigned tests against variant_count
// and sub_state_count have to stay in front of it; a variant or sub-state past the end goes round
// its table.
constexpr Table<u32> variant_handlers{0x80109C5C}, sub_state_handlers{0x80109C44};
constexpr u32 variant_count = 5, sub_state_count = 6;
constexpr Routine set_up_variants_0_to_2{0x801296E0}, set_up_variant_3{0x8012982C}, set_up_variant_4{0x80129984};
constexpr Routine run_step_schedule{0x80129160}, follow_parent{0x801292E4};

// Each range is a first value and a length for one unsigned test: 26 with 5 covers 26 to 30, and
// 23 with 5 covers 23 to 27.
constexpr u8 value_31 = 31, range_26_from = 26, range_26_count = 5, range_23_from = 23, range_23_count = 5;
constexpr s16 z_limit_31 = 8710;  // of the main actor's z in value_31
constexpr int child_0_step = 16, angle_floor = -127, angle_rise = 16;

constexpr u8 flag_255 = 0xFF;

/// The driver: the variant's set-up or run handler; the handlers here advance child 0's +0xC or step the children's
/// +8, set +1 and pass the actor to resident_800517F8 or resident_80051C8C.
Answer child_list_actor_driver() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ChildListActor> self{s0};
    constexpr Ref<Part> child_0{v1};
    // state, variant, i and child_0 share v1, and byte_2A, count and angle share v0, so each value
    // must be finished with before the next one is loaded. Only self, in the preserved register
    // s0, may be relied on after a CALL.
    constexpr Int state{v1}, variant{v1}, byte_2A{v0}, i{v1}, count{v0}, angle{v0};
    constexpr Ref<Part> child{a0};

    ROUTINE(0x80129C00, 8) {
        frame.open();
        self = a0;
        state = self->main_state();
        if (state == running) goto run;
        RUN(0x80129C20, 0x80129C40,
            section::choose_short_split_tree_of_three_keys(state, running, setting_up, released));
        // The running state has already left for its handler, so 0 and 3 remain to be told apart
        // here; any other main state, such as 2, does nothing in this run.
        SELECT(verdict())
        WHEN(setting_up) goto set_up;
        WHEN(released) goto release;
        else goto out;

    set_up:
        BLOCK(0x80129C48, 2);
        variant = self->variant();
        JOIN(0x80129C50, 4);
        if (variant == 3) goto variant_3;
        BLOCK(0x80129C60, 2);
        // 3 was taken out above, so below 4 leaves 0 to 2. A variant above 4 falls through to out
        // with its main state unchanged.
        if (s32(variant) < 4) {
            BLOCK(0x80129C68, 2);
            goto variants_0_to_2;
        }
        BLOCK(0x80129C70, 2);
        if (variant == 4) goto variant_4;
        BLOCK(0x80129C78, 2);
        goto out;
    variants_0_to_2:
        BLOCK(0x80129C80, 2);
        CALL(set_up_variants_0_to_2(self), 0x80129C88, 2);
        goto out;
    variant_3:
        BLOCK(0x80129C90, 2);
        CALL(set_up_variant_3(self), 0x80129C98, 2);
        goto out;
    variant_4:
        BLOCK(0x80129CA0, 2);
        CALL(set_up_variant_4(self), 0x80129CA8, 2);
        goto out;

    run:
        BLOCK(0x80129CB0, 5);
        variant = self->variant();
        if (u32(variant) >= variant_count) goto out;
        BLOCK(0x80129CC4, 7);
        JUMP(variant_handlers[variant])
        CASE(0x80129CE0, 6) {  // +1 = 1 when the main actor's +0x2A is 31 and its z below 8710, or +0x2A is 26 to 30
                               // and +0x147 is 1; resident_8007778C when +0x2A is not 31 and the second test fails
            byte_2A = main_actor->byte_2A();
            // With 31 and a z of 8710 or more, both the latch write and resident_8007778C are
            // skipped, and the latch from earlier runs decides.
            if (byte_2A == value_31) {
                BLOCK(0x80129CF8, 5);
                if (main_actor->z() >= z_limit_31) goto active_test;
                BLOCK(0x80129D0C, 2);
                self->active() = 1;
                goto active_test;
            }
            BLOCK(0x80129D14, 4);
            // The cast to u8 makes one comparison do for both ends: 30 gives 4 and passes, 31
            // gives 5 and fails, and 25 wraps to 255 and fails.
            if (u8(byte_2A - range_26_from) < range_26_count) {
                BLOCK(0x80129D24, 4);
                if (main_actor->byte_147() == 1) {
                    BLOCK(0x80129D34, 2);
                    self->active() = 1;
                    goto active_test;
                }
            }
            BLOCK(0x80129D3C, 2);
            CALL(resident_8007778C(self), 0x80129D44);
        active_test:
            BLOCK(0x80129D44, 4);
            // The latch is read from the record after the call rather than taken from this run's
            // tests, so once it is set child 0 goes on turning in runs whose tests fail.
            if (self->active() == 0) goto out;
            BLOCK(0x80129D54, 3);
            child_0 = self->child(0);
            goto turn_and_call;
        }
        CASE(0x80129D60, 8) {  // +1 = 1 when the main actor's +0x2A is 23 to 27 and +0x147 is 1
            // Here a failed test leaves at once without looking at the latch, so child 0 turns
            // only in the runs where both tests pass, unlike the case above.
            if (u32(main_actor->byte_2A() - range_23_from) >= range_23_count) goto out;
            BLOCK(0x80129D80, 4);
            if (main_actor->byte_147() != 1) goto out;
            BLOCK(0x80129D90, 2);
            self->active() = 1;
            child_0 = self->child(0);
        turn_and_call:
            // Shared by the two cases above, and both must arrive with child 0's pointer already
            // loaded in v1.
            JOIN(0x80129D98, 5);
            child_0->angle_0C() = child_0->angle_0C() + child_0_step;
            CALL(resident_800517F8(self), 0x80129DAC, 2);
            goto out;
        }
        CASE(0x80129DB4, 2) {
            CALL(run_step_schedule(self), 0x80129DBC, 2);
            goto out;
        }
        CASE(0x80129DC4, 2) {
            CALL(follow_parent(self), 0x80129DCC, 2);
            goto out;
        }
        CASE(0x80129DD4, 5) {  // while +5 is 0, adds 16 to each child's +8 below -127
            // Either progress byte ends the actor: the first at 0 or the second at 255. That run
            // only writes main state 3, and the release branch is taken when the driver next runs.
            if (progress_800BF816 == 0) goto end_group;
            BLOCK(0x80129DE8, 4);
            if (progress_800BF8BC != flag_255) goto step_children;
        end_group:
            BLOCK(0x80129DF8, 3);
            self->main_state() = released;
            goto out;
        step_children:
            BLOCK(0x80129E04, 4);
            // The sub-state gates just the stepping; the latch write and resident_80051C8C below
            // are done with any sub-state.
            if (self->sub_state_05() != 0) goto call_80051C8C;
            BLOCK(0x80129E14, 4);
            i = 0;
            // The loop tests at its foot, so an empty list has to be turned away here or child
            // pointer 0 would be followed.
            if (self->child_count() == 0) goto call_80051C8C;
            BLOCK(0x80129E24, 1);
            do {
                JOIN(0x80129E28, 7);
                child = self->child(i);
                angle = child->angle_08();  // read once: the sum is made before the store's block
                // The angle is compared as signed and left alone from -127 up. A child at -1024
                // rises for 57 runs, through -128, and rests at -112; the resting value of a
                // raised child lies between -127 and -112.
                if (s16(angle) < angle_floor) {
                    BLOCK(0x80129E44, 1);
                    child->angle_08() = angle + angle_rise;
                }
                JOIN(0x80129E48, 5);
                i = i + 1;
                // The count is loaded again from the record in each round, since v0 held the angle
                // in between.
                count = self->child_count();
            } while (s32(i) < s32(count));
            BLOCK(0x80129E5C, 1);
        call_80051C8C:
            JOIN(0x80129E60, 3);
            self->active() = 1;
            CALL(resident_80051C8C(self), 0x80129E6C, 2);
            goto out;
        }
        END_JUMP

    release:
        BLOCK(0x80129E74, 2);
        // A set-up that found too few records also writes main state 3, so it ends up here on the
        // driver's next run just as a finished actor does.
        CALL(resident_8007A624(self), 0x80129E7C);
    out:
        BLOCK(0x80129E7C, 4);
        return frame.ret();
    }
}

/// Advances child 0's last angle by the child step: 512, 256 or 64 at first, lowered by 32 to 256 and by 8 to 64 as
/// the progress moves on.
Answer run_step_schedule_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ChildListActor> self{s0};
    constexpr Ref<Part> child_0{v1};
    constexpr Int step{v0}, sub{v1};
    enum : u8 { start, sub_state_1, sub_state_2, sub_state_3, sub_state_4, sub_state_5 };
    constexpr s16 step_512 = 512, step_256 = 256, step_64 = 64;

    ROUTINE(0x80129160, 5) {
        frame.open();
        self = a0;
        CALL(resident_8007778C(self), 0x80129174, 2);
        // A zero result from resident_8007778C skips the whole run: neither the schedule nor child
        // 0's angle moves.
        if (v0 == 0) goto out;
        BLOCK(0x8012917C, 5);
        sub = self->sub_state_05();
        // A sub-state of 6 or more still turns child 0 by the stored step; it just has no schedule
        // entry to run.
        if (u32(sub) >= sub_state_count) goto advance;
        BLOCK(0x80129190, 7);
        JUMP(sub_state_handlers[sub])
        CASE(0x801291AC, 6) {
            // The entry point into the schedule depends on the progress found at this moment. The
            // 255 test comes first and outranks the other byte: it gives sub-state 5 with step 64,
            // otherwise a value below 7 gives sub-state 1 with 512, and 7 or more gives sub-state
            // 3 with 256.
            if (progress_800BF8B8 == flag_255) {
                BLOCK(0x801291C4, 4);
                self->sub_state_05() = sub_state_5;
                self->child_step() = step_64;
                goto advance;
            }
            BLOCK(0x801291D4, 5);
            if (progress_800BF9E0 < 7) {
                BLOCK(0x801291E8, 5);
                self->sub_state_05() = sub_state_1;
                self->child_step() = step_512;
                goto advance;
            }
            BLOCK(0x801291FC, 4);
            self->sub_state_05() = sub_state_3;
            self->child_step() = step_256;
            goto advance;
        }
        CASE(0x8012920C, 6) {
            // The step is held while the progress byte is below 6; from 6 on the sub-state moves
            // on and the step stays as it is.
            if (progress_800BF9E0 < 6) goto advance;
            BLOCK(0x80129224, 3);
            goto next_sub_state;
        }
        CASE(0x80129230, 9) {
            // From 512 the step falls by 32 a run and reaches 256 in the eighth, where the
            // sub-state moves on. The lowered value is stored first and then overwritten by the
            // limit, so a step that would pass below 256 ends exactly on it.
            step = s16(self->child_step() - 32);
            self->child_step() = step;
            if (s16(step) > step_256) goto advance;
            BLOCK(0x80129254, 3);
            step = step_256;
            goto clamp;
        }
        CASE(0x80129260, 6) {
            if (progress_800BF9E0 < 16) goto advance;
            BLOCK(0x80129278, 3);
            goto next_sub_state;
        }
        CASE(0x80129284, 9) {
            // The same fall with smaller numbers: from 256 by 8 a run, reaching 64 in the 24th.
            step = s16(self->child_step() - 8);
            self->child_step() = step;
            if (s16(step) > step_64) goto advance;
            BLOCK(0x801292A8, 2);
            step = step_64;
        // Both falling cases come here with their limit in v0. Storing it runs on into
        // next_sub_state, which the two waiting cases enter directly so that their step is not
        // touched.
        clamp:
            JOIN(0x801292B0, 1);
            self->child_step() = step;
        next_sub_state:
            JOIN(0x801292B4, 1);
            ++self->sub_state_05();
            goto advance;
        }
        ALSO(0x801292B8);
        END_JUMP
    advance:
        // Every path that passed the first test ends here, so a step chosen or lowered above
        // already counts in the same run.
        JOIN(0x801292B8, 7);
        child_0 = self->child(0);
        v0 = child_0->angle_0C();
        child_0->angle_0C() = v0 + self->child_step();
        CALL(resident_800517F8(self), 0x801292D4);
    out:
        BLOCK(0x801292D4, 4);
        return frame.ret();
    }
}

/// Follows its parent; as the progress flag moves on it spawns a variant-4 record that runs this same driver, then
/// moves its own children's first angle up by 64 a run, then down by 64 in two sub-states.
Answer follow_parent_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<ChildListActor> self{s0};
    constexpr Ref<FollowedRecord> parent{s1};
    constexpr Ref<ChildListActor> spawned{a0};
    constexpr Ref<Part> child{a0};
    constexpr Int sub{v1}, i{v1}, count{v0}, value_150{a1}, left{v0}, angle{v0};
    enum : u8 { sub_state_0, sub_state_1, sub_state_2, sub_state_3 };
    constexpr u8 spawn_progress = 8, countdown_progress = 9, lower_progress = 15;
    constexpr s16 raise_limit = 1344, lower_limit_2 = 705, lower_limit_3 = 193, angle_change = 64;

    ROUTINE(0x801292E4, 10) {
        frame.open();
        self = a0;
        // The parent pointer is kept in s1 because it is needed again at follow, after the calls
        // that the spawning sub-state makes.
        parent = self->parent();  // its +0x0A, +0x2C, +0x30 and +0x34 are read
        // Ending skips follow as well, so the position is not refreshed in the last run before
        // release.
        if (progress_800BF816 == 0) goto end_group;
        BLOCK(0x8012930C, 5);
        if (progress_800BF8BC != flag_255) goto by_sub_state;
    end_group:
        BLOCK(0x80129320, 3);
        v0 = released;
        self->main_state() = v0;
        goto out;

    by_sub_state:
        BLOCK(0x8012932C, 4);
        sub = self->sub_state_05();
        if (sub == sub_state_1) goto raise;
        RUN(0x8012933C, 0x80129364, section::choose_tree<section::short_tree_of_four>(sub));
        SELECT(verdict())
        WHEN(sub_state_0) goto spawn;
        WHEN(sub_state_2) goto count_down;
        WHEN(sub_state_3) goto lower;
        else goto follow;

    spawn:
        BLOCK(0x8012936C, 4);
        // The byte must equal 8 in some run of this sub-state; a larger value does not start the
        // spawn.
        if (progress_800BF9DE != spawn_progress) goto follow;
        BLOCK(0x8012937C, 4);
        CALL(resident_actor_alloc(self, 130, 3, 7), 0x8012938C, 3);
        spawned = v0;
        // A zero result skips just the filling of the new record. The children's +0x3A and the
        // sub-state still change, so the allocation is not tried again in the next sub-state.
        if (spawned != 0) {
            BLOCK(0x80129398, 22);
            spawned->behaviour() = ::child_list_actor_driver;
            spawned->variant() = spawned_variant;
            // The copied position and heading are the ones from before this run's follow step,
            // which updates self further down.
            spawned->x() = self->x();
            spawned->y() = self->y();
            spawned->z() = self->z();
            spawned->half_54() = self->half_54();
            spawned->heading() = self->heading();
            spawned->half_58() = self->half_58();
        }
        JOIN(0x801293F0, 4);
        i = 0;
        if (self->child_count() != 0) {
            BLOCK(0x80129400, 2);
            // Variant 3's set-up gives +0x3A the value 873 and variant 4's gives 723, so this 150
            // and the spawned actor's 723 add up to 873 again.
            value_150 = 150;
            do {
                JOIN(0x80129408, 8);
                self->child(i)->half_3A() = value_150;
                i = i + 1;
                count = self->child_count();
            } while (s32(i) < s32(count));
        }
        BLOCK(0x80129428, 2);
        goto next_sub_state;

    raise:
        BLOCK(0x80129430, 4);
        i = 0;
        if (self->child_count() != 0) {
            BLOCK(0x80129440, 1);
            do {
                JOIN(0x80129444, 7);
                child = self->child(i);
                angle = child->angle_08();
                // A child that starts at 1024 takes five steps of 64 and stops on 1344. Other
                // starts can overshoot, to 1407 at most.
                if (s16(angle) < raise_limit) {
                    BLOCK(0x80129460, 1);
                    child->angle_08() = angle + angle_change;
                }
                JOIN(0x80129464, 5);
                i = i + 1;
                count = self->child_count();
            } while (s32(i) < s32(count));
        }
        BLOCK(0x80129478, 5);
        if (progress_800BF9DE != countdown_progress) goto follow;
        BLOCK(0x8012948C, 3);
        // The raise does not have to be complete for this. The next eight runs count 8 down to 0,
        // and lowering starts in the ninth.
        self->countdown() = 8;
        goto next_sub_state;

    count_down:
        BLOCK(0x80129498, 4);
        left = self->countdown();
        if (left != 0) {
            BLOCK(0x801294A8, 2);
            self->countdown() = left - 1;
            goto follow;
        }
        BLOCK(0x801294B0, 4);
        i = 0;
        if (self->child_count() != 0) {
            BLOCK(0x801294C0, 1);
            do {
                JOIN(0x801294C4, 7);
                child = self->child(i);
                angle = child->angle_08();
                // From 1344 ten steps lead to 704, the first value below 705. The children then
                // wait there until the progress byte equals 15.
                if (s16(angle) >= lower_limit_2) {
                    BLOCK(0x801294E0, 1);
                    child->angle_08() = angle - angle_change;
                }
                JOIN(0x801294E4, 5);
                i = i + 1;
                count = self->child_count();
            } while (s32(i) < s32(count));
        }
        BLOCK(0x801294F8, 5);
        if (progress_800BF9DE != lower_progress) goto follow;
        BLOCK(0x8012950C, 1);
    // Entered from three sub-states; the new sub-state takes effect in the next run, while follow
    // is still done in this one.
    next_sub_state:
        JOIN(0x80129510, 4);
        ++self->sub_state_05();
        goto follow;

    lower:
        BLOCK(0x80129520, 4);
        i = 0;
        if (self->child_count() != 0) {
            BLOCK(0x80129530, 1);
            do {
                JOIN(0x80129534, 7);
                child = self->child(i);
                angle = child->angle_08();
                // From 704 eight steps lead to 192, where the angle stays. No further sub-state
                // follows, so the actor just follows its parent until the progress bytes end it.
                if (s16(angle) >= lower_limit_3) {
                    BLOCK(0x80129550, 1);
                    child->angle_08() = angle - angle_change;
                }
                JOIN(0x80129554, 5);
                i = i + 1;
                count = self->child_count();
            } while (s32(i) < s32(count));
        }
    // Heading and position are overwritten from the parent in each run that gets here, so changes
    // made to them elsewhere do not last. They are written before resident_80051C8C receives the
    // actor.
    follow:
        BLOCK(0x80129568, 14);
        self->heading() = parent->half_0A();
        self->x() = parent->half_2C();
        self->y() = parent->half_30();
        self->active() = 1;
        self->z() = parent->half_34();
        CALL(resident_80051C8C(self), 0x801295A0);
    out:
        BLOCK(0x801295A0, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::child_list_actor

BODY(stage_d, func_80129C00, child_list_actor::child_list_actor_driver());
// The driver reaches this body and the next through the Routine constants run_step_schedule and
// follow_parent, whose addresses must match the ones named here.
BODY(stage_d, func_80129160, child_list_actor::run_step_schedule_body());
BODY(stage_d, func_801292E4, child_list_actor::follow_parent_body());
