// A half-size figure that talks when it is spoken to. At one point of the story it says its piece and goes.
#include "game/compare_tree.h"
#include "game/stage_objects.h"

namespace {

using namespace stage_objects;

// choose_script reaches the last two steps by adding differences of these values to the current
// step, so the numbering and the code there must agree.
enum Step { idle, addressed, chatting, taking_leave };

/// Values of progress_800BFA4E.
enum Story { ready_to_go = 2, has_gone };

constexpr int spoken_to = 3;  // in the event byte
constexpr int talker_flags = 9, talker_parts = 15, talker_bank = 15;
constexpr Cell<u32> talker_models = resource_ptr_table[talker_bank], talker_animations = resource_ptr_table[40];
constexpr Address part_table = 0x80141724;
constexpr Address parting_script = 0x8014179C, chat_script = 0x8014182C;

constexpr Ref<Actor> self{s2};

Call start_script(Address script) { return resident_object_set_state_table(self, resident_8001B4DC, script); }

Answer set_up() {
    // The result of the call that builds the parts. When it is nonzero, set_up returns before
    // main_state is raised, so the whole set-up is tried again on the next call.
    constexpr Int too_few_parts{v0};

    SECTION(0x80123F24) {
        BLOCK(0x80123F24, 7);
        s0 = resource_ptr_table;
        CALL(resident_800519E0(self, talker_parts, talker_models, part_table), 0x80123F40, 2);
        if (too_few_parts) return done();
        BLOCK(0x80123F48, 6);
        self->resource() = talker_animations;
        CALL(start_animation(self, resident_8001B4DC, 0), 0x80123F60, 26);
        // Half of fixed_one, set after the parts have been built and the animation started.
        set_scale(self->scale(), fixed_one / 2);
        self->heading() = 3 * quarter_turn;
        self->flags() = talker_flags;
        self->reach() = 60;
        self->half_82() = 120;
        self->vertical_offset() = 80;
        self->rotation_x() = 0;
        self->rotation_z() = 0;
        self->height() = 144;
        self->event() = 0;
        ++self->main_state();
        // Parts 11 and 12 are given models 15 and 16 of the talker's bank in place of the ones
        // they were built with. Both exist because the figure is built with 15 parts.
        CALL(set_part_model(self->part(11), talker_bank, 15), 0x80123FC8, 4);
        CALL(set_part_model(self->part(12), talker_bank, 16), 0x80123FD8, 2);
        return done();
    }
}

Answer choose_script() {
    // Added to the current step, which is addressed (1) when this runs: parting gives 1 + (3 - 1)
    // = 3, taking_leave, and chatting gives 1 + (2 - 1) = 2.
    constexpr Int next_step{v0};

    SECTION(0x80124054) {
        BLOCK(0x80124054, 6);
        s0 = area_number.address;
        // Both conditions are needed for the parting. If event_actor_stage is not 0, the figure
        // gives the ordinary chat and the story value stays at ready_to_go, so the parting can
        // still come at a later talk.
        IF (progress_800BFA4E == ready_to_go, AND(0x8012406C, 4, event_actor_stage == 0)) {
            BLOCK(0x8012407C, 5);
            CALL(start_script(parting_script), 0x80124090, 5);
            // Recorded as the parting script starts, not when it ends.
            progress_800BFA4E = has_gone;
            next_step = self->sub_state() + (taking_leave - addressed);
        } else {
            BLOCK(0x801240A4, 1);
            JOIN(0x801240A8, 4);
            CALL(start_script(chat_script), 0x801240B8, 3);
            next_step = self->sub_state() + (chatting - addressed);
        }
        JOIN(0x801240C4, 4);
        self->sub_state() = next_step;
        // Must be set for both scripts: converse waits for finished, and a status left over from
        // an earlier talk would end the new one at once.
        self->sequence_status() = SequenceStatus::started;
        return done();
    }
}

/// Answers whether its scene has just ended.
Answer converse() {
    // Takes at most one step per call, since step is read once at the start. The answer is true
    // only when a script has finished, in chatting or taking_leave, and small_talker then makes
    // its closing call.
    constexpr Int step{s1};

    SECTION(0x80124000) {
        step = self->sub_state();
        RUN(0x80124000, 0x80124028, section::pass_short_tree_of_four(step));
        SELECT(step)
        WHEN(idle) {
            BLOCK(0x80124030, 4);
            // The event byte is looked at in this step alone, and small_talker clears it at the
            // end of each running call. Being spoken to during a talk is therefore not kept for
            // later.
            if (self->event() != spoken_to) return done(false);
            BLOCK(0x80124040, 3);
            self->sub_state() = addressed;
            CALL(resident_80042354(1, 3), 0x8012404C, 2);
        }
        WHEN(addressed) RUN(0x80124054, 0x801240C4, choose_script());
        WHEN(chatting) {
            BLOCK(0x801240D4, 2);
            CALL(resident_80041098(self), 0x801240DC, 4);
            if (self->sequence_status() != SequenceStatus::finished) return done(false);
            BLOCK(0x801240EC, 2);
            // Back to idle, so the figure can be spoken to again; the parting ends in
            // Life::released instead.
            self->sub_state() = idle;
            return done(true);
        }
        WHEN(taking_leave) {
            BLOCK(0x801240F4, 2);
            CALL(resident_80041098(self), 0x801240FC, 4);
            if (self->sequence_status() != SequenceStatus::finished) return done(false);
            BLOCK(0x8012410C, 1);
            // The actor is released on the next call. The present one still runs to the end of the
            // running branch.
            self->main_state() = Life::released;
            return done(true);
        }
        return done(false);
    }
}

Answer small_talker() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    // Held in s0, which set_up and choose_script overwrite, so it must not be relied on after
    // either has run.
    constexpr Int life{s0};

    ROUTINE(0x80123EC8, 10) {
        frame.open();
        self = a0;
        life = self->main_state();
        RUN(0x80123EF0, 0x80123F1C, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) RUN(0x80123F24, 0x80123FD8, set_up());
        WHEN(Life::running) {
            BLOCK(0x80123FE0, 2);
            CALL(test_visibility(self), 0x80123FE8, 2);
            CALL(resident_8004190C(self), 0x80123FF0, 4);
            RUN(0x80124000, 0x8012410C, converse());
            if (passed()) {
                JOIN(0x80124110, 2);
                CALL(resident_80042310(), 0x80124118);
            }
            BLOCK(0x80124118, 2);
            CALL(resident_800518FC(self), 0x80124120, 2);
            // Cleared after converse has had its chance to read it, so one event starts at most
            // one talk.
            self->event() = 0;
        }
        WHEN(Life::released) {
            BLOCK(0x80124128, 2);
            CALL(release_actor(self), 0x80124130);
        }
        BLOCK(0x80124130, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_80123EC8, small_talker());
