// The behaviour routine of every house. Tables in the overlay's data give each variant its parts, set-up and step.
#include "game/compare_tree.h"
#include "overlays/stage-a/houses/house.h"
#include "overlays/stage-a/set-pieces/part_seeds.h"

using namespace houses;
using namespace object_steps;
using namespace part_seeds;

namespace {

// The starting pose of one part, with its model number in the last two bytes. The cursor in
// build() advances by the 16-byte size, so the layout must match the table data.
struct Seed : Pose {
    static constexpr u32 size = 16;
    FIELD(s16, model, 14)
};

struct PartCount : Record {
    static constexpr u32 size = 2;
    FIELD(u8, parts, 0)
};

// Variants 0 to 9 index the jump tables of both set_up_variant() and run(), and each tests against
// this count before jumping. A new variant needs an entry in both tables.
constexpr int variant_count = 10, street_heading = 295;

constexpr Ref<House> self{s2};
// v1 also carries the part count in build() and the step number in run(), so the variant is loaded
// afresh from the house where it is needed.
constexpr Int variant{v1};

/// Passes if there were enough part records.
Answer build() {
    constexpr Table<Ptr<Seed>> seed_lists{0x80145934};
    constexpr Array<PartCount> part_counts{0x8014595C};
    constexpr Cursor<Seed> seed{s0};
    constexpr Cursor<PartSlot> slot{s1};
    constexpr Int count{v1}, made{s3};
    constexpr Ref<Part> allocated{v0}, part{a0};

    SECTION(0x801260F0) {
        BLOCK(0x801260F0, 14);
        count = self->part_count() = part_counts[self->variant()]->parts();
        // The stack is checked before anything is allocated, so a refusal leaves no half-built
        // house. With 5 parts needed, a count of 4 releases the house and 5 lets it build.
        if (object_stack_count < count) {
            BLOCK(0x80126128, 3);
            self->main_state() = Life::released;
            return done(false);
        }
        BLOCK(0x80126134, 17);
        // Keeps the number of parts allocated. The machine house later lowers part_count to 1 but
        // leaves this field alone.
        self->parts_held() = count;
        self->main_state() = Life::running;
        self->flags_0D() = 0;
        self->flags_0B() = 0;
        self->pitch() = 0;
        self->roll() = 0;
        seed = seed_lists[self->variant()], slot = self->part();
        // Slots and seeds advance together, so seed n poses part n. A part count of 0 makes no
        // parts and still passes.
        for (made = 0; made < self->part_count(); ++made, ++slot, ++seed) {
            JOIN(0x80126178, 2);
            CALL(allocate_part_record(), 0x80126180, 33);
            // The new record arrives in v0, which later calls may overwrite, so it is stored in
            // its slot at once and read back from there.
            slot->part() = allocated;
            pose_part(slot->part(), seed);
            part = slot->part();  // before the model, as the text lists them
            CALL(set_part_model(part, model_bank, seed->model()), 0x80126204, 6);
        }
        return done(true);
    }
}

void face_with_approach_mode(int heading) {
    self->heading() = heading;
    self->approach_mode() = 1;
}

// Undoes the parts_made flag that set_up_variant() sets before its jump, so it must run after that
// write.
void face_without_parts_made(int heading) {
    self->heading() = heading;
    self->parts_made() = false;
}

/// The hoist house shows how far the winch and the pump have come.
Answer set_up_hoist_house() {
    constexpr int dry_trough_model = 116;

    SECTION(0x80126270) {
        // Each test below restores the look that fits progress already made, since the parts have
        // just been built with their seed models and poses.
        if (progress_800BF8DF != progress_done) {
            BLOCK(0x80126270, 4);
            CALL(set_part_model(self->trough(), model_bank, dry_trough_model), 0x80126280);
        }
        BLOCK(0x80126280, 20);
        if (progress_800BFA3A >= kind_table_objects::burst_stage) self->wall()->model() = 0;
        // If the hoist is already due when the house is built, it is placed at the top with no
        // ride up. The hoist_up state has no case in move_hoist(), so it then stays put.
        if (progress_800BFA3F & hoist_due) {
            self->hoist()->offset_y() = hoist_top;
            self->hoist_state() = hoist_up;
        }
        face_with_approach_mode(street_heading);
        return done();
    }
}

Answer set_up_variant() {
    constexpr Table<u32> set_ups{0x80109E04};

    SECTION(0x8012621C) {
        BLOCK(0x8012621C, 5);
        self->parts_made() = true;
        variant = self->variant();
        // An unlisted variant keeps parts_made set and gets no heading or approach mode here.
        if (variant >= variant_count) return done();
        BLOCK(0x80126230, 7);
        JUMP(set_ups[variant])
        CASE(0x8012624C, 2) face_with_approach_mode(716);
        CASE(0x80126254, 2) face_with_approach_mode(-street_heading);
        CASE(0x8012625C, 5) RUN(0x80126270, 0x80126280, set_up_hoist_house());
        CASE(0x801262DC, 4) {
            self->approach_mode() = 1;
            self->heading() = 0;
        }
        CASE(0x801262EC, 4) {
            self->approach_mode() = 0;
            self->heading() = quarter_turn;
        }
        CASE(0x801262FC, 4) face_without_parts_made(-728);
        CASE(0x8012630C, 2) face_without_parts_made(0);
        CASE(0x80126314, 12) {  // the machine house
            self->heading() = street_heading;
            // Gives the same end state that run_machine_house reaches when it sees the machine
            // finish: one part counted, and state 10, for which that routine does nothing. At
            // stage 6 the state is left alone and the steps run normally.
            if (turning_object_stage >= machine_finished) {
                self->part_count() = 1;
                self->state() = machine_gone;
            }
            self->parts_made() = false;
        }
        END_JUMP
        return done();
    }
}

/// Four of the run blocks have only their two wait steps to themselves, and share the other steps.
Answer run() {
    constexpr Table<u32> house_steps{0x80109E2C};
    constexpr Table<u32> steps_80109E54{0x80109E54}, steps_80109E6C{0x80109E6C}, steps_80109E84{0x80109E84},
        steps_80109E9C{0x80109E9C}, steps_80109EB4{0x80109EB4};
    constexpr Routine run_hoist_house{0x80125D88}, run_machine_house{0x80125F6C};
    constexpr Int state{v1};

    SECTION(0x80126344) {
        BLOCK(0x80126344, 5);
        variant = self->variant();
        if (variant >= variant_count) goto show;
        BLOCK(0x80126358, 7);
        JUMP(house_steps[variant])
        CASE(0x80126374, 5) {
            // Loads step and part_1 into v1 and a1 for the step functions below, which rely on
            // them. A state of 6 or more has no step, and the house is just shown.
            if (!read_step(self)) goto show;
            BLOCK(0x80126388, 7);
            JUMP(steps_80109E54[step])
            ALSO(0x80126640);
            CASE(0x801263A4, 8) await_entry(self);
            CASE(0x801263C4, 9) RUN(0x801263E8, 0x801263F0, timer_step(self));
            CASE(0x801263F8, 7) await_departure(self);
            CASE(0x80126414, 2) RUN(0x8012641C, 0x8012641C, call_step(self));
            ALSO(0x80126798);
            END_JUMP
        }
        CASE(0x80126424, 5) {
            if (!read_step(self)) goto show;
            BLOCK(0x80126438, 7);
            JUMP(steps_80109E6C[step])
            ALSO(0x80126640);
            CASE(0x80126454, 8) await_entry(self);
            ALSO(0x801263C4);
            CASE(0x80126474, 7) await_departure(self);
            ALSO(0x80126414);
            ALSO(0x80126798);
            END_JUMP
        }
        CASE(0x80126490, 2) CALL(run_hoist_house(self), 0x80126498, 2);
        CASE(0x801264A0, 5) {  // a room that is not shown until its task is done
            RUN(0x801264B4, 0x80126588, step_dispatch(self, steps_80109E84));
            // Returning here bypasses the show block, so visible is not set while the task is
            // open, though the step above has still run.
            if (watched_progress != progress_done) return done();
        }
        CASE(0x801265A4, 5) {
            if (!read_step(self)) goto show;
            BLOCK(0x801265B8, 7);
            JUMP(steps_80109E9C[step])
            ALSO(0x80126640);
            CASE(0x801265D4, 8) await_entry(self);
            ALSO(0x801263C4);
            CASE(0x801265F4, 7) await_departure(self);
            ALSO(0x80126414);
            ALSO(0x80126798);
            END_JUMP
        }
        CASE(0x80126610, 5) {
            if (!read_step(self)) goto show;
            BLOCK(0x80126624, 7);
            JUMP(steps_80109EB4[step])
            CASE(0x80126640, 8) CALL(init_step(self), 0x80126660, 2);
            CASE(0x80126668, 8) await_entry(self);
            ALSO(0x801263C4);
            CASE(0x80126688, 7) await_departure(self);
            ALSO(0x80126414);
            ALSO(0x80126798);
            END_JUMP
        }
        CASE(0x801266A4, 7) {
            state = self->state();
            // The same function serves scene_step(), at another address: the range given here is
            // again 0x90 long, from 0x801266D8 to 0x80126768.
            RUN(0x801266D8, 0x80126768, play_scene(self, state));
        }
        CASE(0x80126790, 2) CALL(run_machine_house(self), 0x80126798);
        ALSO(0x80126798);
        END_JUMP
    show:
        BLOCK(0x80126798, 4);
        // Reached by the steps that do nothing and by states or variants out of range as well, so
        // those houses are still shown.
        self->visible() = true;
        CALL(resident_800517F8(self), 0x801267A8, 2);
        return done();
    }
}

Answer house() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Int life{v1};

    ROUTINE(0x80126090, 11) {
        frame.open();
        self = a0;
        // Read once, before build() changes main_state. A house that has just been built therefore
        // takes its first running step on the next call, and one refused for lack of records is
        // released then.
        life = self->main_state();
        RUN(0x801260BC, 0x801260E8, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) {
            RUN(0x801260F0, 0x80126204, build());
            // Skipped when build() fails, as the set-ups write to parts that would not exist.
            if (passed()) RUN(0x8012621C, 0x80126314, set_up_variant());
        }
        WHEN(Life::running) RUN(0x80126344, 0x801267A8, run());
        WHEN(Life::released) {
            BLOCK(0x801267B0, 2);
            CALL(release_actor(self), 0x801267B8);
        }
        BLOCK(0x801267B8, 7);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80126090, house());
