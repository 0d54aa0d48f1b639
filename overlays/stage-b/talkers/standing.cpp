// Three talkers who stay where they are. Each greets the main actor and then picks what to say from its progress.
#include "overlays/stage-b/talkers/talker.h"

namespace stage_b::talkers {
namespace {

// What sets the three apart in appearance: an index into resource_ptr_table for the model, the
// table of its parts, and the last of the values given to set_extents.
struct Look {
    int model_slot;
    Address part_table;
    s16 height;
};

// Coordinates are in whole units and become 16.16 fixed point in take_post. The idle motion is
// also kept as the actor's rest value, which the lookout goes back to after an alarm.
struct Post {
    s16 x, y, z;
    u8 zone, idle_motion;
};

// The order of these three lists matters, because the code moves on by incrementing: greet goes
// from waiting to talking, note_speech_started from greeting to speaking, and be_alarmed through
// its first three steps.
enum State { waiting, talking, alarmed };
enum Talk { greeting, speaking };
enum Alarm { turning_aside, watching, calming_down, turning_back };

// They are named for what their talk depends on.
constexpr Look lookout{27, 0x8013FA74, 256}, item_seeker{28, 0x8013FAEC, 224}, task_giver{29, 0x8013FB64, 208};
constexpr Post lookout_post{3789, -9251, 10902, 20, 5}, item_seeker_post{5377, -7451, 4588, 1, 2},
    task_giver_post{4550, -8410, 9422, 10, 0};

// The event byte lasts for one frame: the running branches clear it after the frame's work, so
// each greeting needs a new event.
constexpr u8 spoken_to = 3;                                                    // in the event byte
// The two met bits are set here when an introduction is chosen, while alarm_raised is only read.
constexpr u8 item_seeker_met = 0x01, lookout_met = 0x02, alarm_raised = 0x80;  // in event_actor_flags

// Handed to stand as its run_frame argument; the bodies at these addresses are lookout_frame and
// item_seeker_frame.
constexpr Routine run_lookout{0x8012F788}, run_item_seeker{0x8012FC8C};

constexpr Frame frame{32, 16, s0, s1, ra};

// ---- set-up ----

/// Answers false when too few part records were free.
Answer dress(Ref<Talker> self, Look look) {
    constexpr int part_count = 15;
    constexpr Int refused{v0};

    SECTION(0x8012FC08) {
        s1 = resource_ptr_table.address;
        CALL(attach_jointed_model(self, part_count, resource_ptr_table[look.model_slot], look.part_table), 0x8012FC08,
             10);
        // Leaves before any field below is written. The callers that own a main state do not
        // advance it then, so the whole set-up is tried again on the next frame.
        if (refused) return done(false);
        self->resource() = resource_ptr_table[motion_slot];
        CALL(resident_object_set_state_table(self, character_motions, common_idle_script), 0x8012FC30, 18);
        self->flags_0B() = 64;
        self->flags() = approachable;
        set_extents(self, 85, 170, 128, look.height);
        self->event() = 0;
        self->contact() = 0;
        self->roll() = 0;
        self->heading() = 0;
        self->pitch() = 0;
        return done(true);
    }
}

// The s16 values widen to int before the shift, so the whole range fits into 32 bits: 3789 becomes
// 248315904, with the low 16 bits left as an empty fraction.
void take_post(Ptr<Talker> self, Post post) {
    self->fine_x() = post.x << 16;
    self->fine_y() = post.y << 16;
    self->fine_z() = post.z << 16;
    self->zone() = post.zone;
    self->heading() = 0;
}

/// For the actors that look like one of the three. Answers whether it succeeded.
Answer set_up(Look look) {
    // Only dresses the actor. Place, rest value, first motion and the step to the running state
    // are left to the caller, which must look at the answer first.
    constexpr Ref<Talker> self{s0};

    ROUTINE(0x8012FBD8, 12) {
        frame.open();
        self = a0;
        RUN(0x8012FC08, 0x8012FC30, dress(self, look));
        v0 = passed();
        JOIN(0x8012FC78, 5);
        return frame.ret();
    }
}

// ---- talking ----

Answer greet(Ref<Talker> self, Address script) {
    SECTION(0x8012FCD8) {
        BLOCK(0x8012FCD8, 2);
        CALL(begin_scripted_scene(1, 1), 0x8012FCE0, 4);
        CALL(start_actor_script(self, script), 0x8012FCF0, 7);
        mark_script_playing(self);
        // Resetting the sub-state makes speech_is_due take the end of this script for the end of
        // the greeting, whatever value an earlier talk or alarm left there.
        self->sub_state() = greeting;
        ++self->state();
        return done();
    }
}

/// Follows a talk to its end. True when the greeting is over, and the caller is to start the speech.
bool speech_is_due(Ptr<Talker> self) {
    // Asked once a frame while talking. When the greeting ends the state stays at talking and the
    // caller must start the speech and call note_speech_started; if the sub-state stayed at
    // greeting, the end of the speech would start another speech instead of returning the talker
    // to waiting.
    if (!script_finished(self)) return false;
    const u8 talk = self->sub_state();
    if (talk == speaking) self->state() = waiting;
    return talk == greeting;
}

void note_speech_started(Ptr<Talker> self) {
    mark_script_playing(self);
    ++self->sub_state();
}

/// Picks one of the dialogues of `script`.
Address choose(Ptr<Talker> self, int dialogue, Address script) {
    // Stores the number on the actor and hands the script back unchanged, so that a choice can
    // stand directly as the argument of start_actor_script.
    self->script_choice() = dialogue;
    return script;
}

// ---- the lookout ----

constexpr Address lookout_greeting = 0x80141B18, lookout_replies = 0x80141B28, lookout_introduction = 0x80141B40;

// The first match wins. With progress done, reply 3 is given even to a main actor not met before,
// and the met bit stays as it was. Otherwise the first talk gives the introduction and sets the
// bit, and later talks give reply 2.
Address lookout_speech(Ptr<Talker> self) {
    if (progress_800BF8C9 == progress_done) return choose(self, 3, lookout_replies);
    if (event_actor_flags & lookout_met) return choose(self, 2, lookout_replies);
    event_actor_flags |= lookout_met;
    return lookout_introduction;
}

// Only the low four bits count: 0x12 gives 2 and is over, 0x21 gives 1 and is not.
bool danger_is_over() { return (shrink_stages & 15) >= 2; }

Answer await_alarm(Ref<Talker> self) {
    constexpr int common_motion_slot = 4;

    SECTION(0x8012F828) {
        BLOCK(0x8012F828, 7);
        // Tested before the alarm bit, which is not cleared here. Without this test a lookout who
        // has calmed down would be alarmed again at once while the bit is still set.
        if (danger_is_over()) return done();
        BLOCK(0x8012F844, 8);
        if (!(event_actor_flags & alarm_raised)) return done();
        s0 = 2;
        // Replaces the approachable flags for the whole alarm; turning_back restores them. The
        // motion table and its resource are changed together, and before the motion is chosen from
        // them.
        self->flags() = ActorFlag::dealt_with;
        self->motions() = common_motions;
        self->resource() = resource_ptr_table[common_motion_slot];
        CALL(change_actor_motion(self, alarmed_motion, 4), 0x8012F884, 3);
        self->sub_state() = turning_aside;
        self->state() = alarmed;
        return done();
    }
}

/// Turns to watch until the danger is over, and cannot be spoken to meanwhile.
Answer be_alarmed(Ref<Talker> self) {
    // The turn rate is passed on each call, and the turning steps repeat until the call answers
    // nonzero. The calming lasts 60 frames.
    constexpr int turn_rate = 128, calming_frames = 60, relieved_motion = 4;
    constexpr Int turned{v0};

    SECTION(0x8012F938) {
        BLOCK(0x8012F938, 16);
        SELECT(self->sub_state())
        WHEN(turning_aside) {
            CALL(turn_actor_toward(self, quarter_turn, turn_rate), 0x8012F978, 6);
            if (turned) ++self->sub_state();
        }
        WHEN(watching) {
            if (!danger_is_over()) return done();
            // Must be zeroed here because the next step counts upwards from it: frames 1 to 59
            // return early, and the 60th brings back the character's own motions.
            self->timer() = 0;
            ++self->sub_state();
        }
        WHEN(calming_down) {
            if (++self->timer() < calming_frames) return done();
            self->motions() = character_motions;
            self->resource() = resource_ptr_table[motion_slot];
            CALL(change_actor_motion(self, relieved_motion, 8), 0x8012F9F8, 5);
            ++self->sub_state();
        }
        WHEN(turning_back) {
            CALL(turn_actor_toward(self, 0, turn_rate), 0x8012FA18, 7);
            if (!turned) return done();
            // Only when he has turned back to heading 0, which take_post gave him, can he be
            // spoken to again and take up his idle motion.
            self->flags() = approachable;
            CALL(change_actor_motion(self, self->rest_value(), 8), 0x8012FA34, 1);
            self->state() = waiting;
        }
        return done();
    }
}

Answer lookout_frame() {
    constexpr Ref<Talker> self{s1};
    constexpr Int in_view{v0};

    ROUTINE(0x8012F788, 6) {
        frame.open();
        self = a0;
        CALL(test_visibility_by_zone(self), 0x8012F7A0, 12);
        // Out of view everything stops for the frame: talk, alarm and animation stay where they
        // are. An event that arrives meanwhile is lost, since stand clears it after this routine
        // returns.
        if (!in_view) goto finish;
        ENTRY(0x8012F7C0, 4);
        SELECT(self->state())
        WHEN(waiting) {
            // Being spoken to goes before the alarm. If both fall on one frame he greets first,
            // and the alarm is looked at again once he is back to waiting.
            if (self->event() == spoken_to) {
                RUN(0x8012F7F4, 0x8012F80C, greet(self, lookout_greeting));
            } else {
                RUN(0x8012F828, 0x8012F884, await_alarm(self));
            }
        }
        WHEN(talking) {
            if (speech_is_due(self)) {
                BLOCK(0x8012F8D8, 14);
                CALL(start_actor_script(self, lookout_speech(self)), 0x8012F91C, 7);
                note_speech_started(self);
            }
        }
        WHEN(alarmed) RUN(0x8012F938, 0x8012FA34, be_alarmed(self));
        JOIN(0x8012FA38, 2);
        // Reached from every state, after its step, so a motion changed above is already in place
        // when the actor is animated.
        CALL(resident_80041098(self), 0x8012FA40, 2);
        CALL(animate_actor(self), 0x8012FA48);
    finish:
        BLOCK(0x8012FA48, 5);
        return frame.ret();
    }
}

// ---- the item seeker ----

constexpr Address seeker_greeting = 0x80141B60, seeker_introduction = 0x80141B70,
                  seeker_introduction_with_item = 0x80141BF0, seeker_replies = 0x80141C10;

Answer item_seeker_speaks(Ref<Talker> self) {
    constexpr Int script{a1};

    SECTION(0x8012FD3C) {
        BLOCK(0x8012FD3C, 12);
        // The tests run from the latest progress to the first meeting. A nonzero progress_800BFABB
        // gives reply 12 without setting the met bit; the bit is set only along with one of the
        // two introductions, so an introduction is heard once and reply 9 follows it.
        if (progress_800BFABB) {
            script = choose(self, 12, seeker_replies);
        } else if (event_actor_flags & item_seeker_met) {
            script = choose(self, 9, seeker_replies);
        } else {
            BLOCK(0x8012FD88, 10);
            script = progress_800BFAC3 ? seeker_introduction_with_item : seeker_introduction;
            event_actor_flags |= item_seeker_met;
        }
        CALL(start_actor_script(self, script), 0x8012FDB0, 7);
        note_speech_started(self);
        return done();
    }
}

// Works as the lookout's frame does, but without an alarm: while waiting it looks at nothing but
// the event.
Answer item_seeker_frame() {
    constexpr Frame small_frame{24, 16, s0, ra};
    constexpr Ref<Talker> self{s0};
    constexpr Int in_view{v0};

    ROUTINE(0x8012FC8C, 5) {
        small_frame.open();
        self = a0;
        CALL(test_visibility_by_zone(self), 0x8012FCA0, 10);
        if (!in_view) goto finish;
        SELECT(self->state())
        WHEN(waiting) {
            if (self->event() == spoken_to) RUN(0x8012FCD8, 0x8012FCF0, greet(self, seeker_greeting));
        }
        WHEN(talking) {
            if (speech_is_due(self)) RUN(0x8012FD3C, 0x8012FDB0, item_seeker_speaks(self));
        }
        JOIN(0x8012FDCC, 2);
        CALL(resident_80041098(self), 0x8012FDD4, 2);
        CALL(animate_actor(self), 0x8012FDDC);
    finish:
        BLOCK(0x8012FDDC, 4);
        return small_frame.ret();
    }
}

/// The life of the lookout and of the item seeker.
Answer stand(Look look, Post post, Routine run_frame) {
    // Both actors share this life and differ only in look, post and frame routine. The main state
    // advances only at the end of a successful set-up.
    constexpr Ref<Talker> self{s0};

    ROUTINE(0x8012FA5C, 12) {
        frame.open();
        self = a0;
        SELECT(self->main_state())
        WHEN(Life::set_up) {
            RUN(0x8012FAD0, 0x8012FAF8, dress(self, look));
            if (!passed()) goto finish;
            JOIN(0x8012FB40, 16);
            self->rest_value() = post.idle_motion;
            // Comes after dress, which sets all three angles to 0 but gives no position or zone.
            take_post(self, post);
            CALL(set_actor_motion(self, post.idle_motion, 0), 0x8012FB80, 5);
            ++self->main_state();
        }
        WHEN(Life::running) {
            CALL(run_frame(self), 0x8012FB9C, 6);
            if (self->visible()) CALL(update_jointed_model(self), 0x8012FBB4);
            BLOCK(0x8012FBB4, 2);
            // Has to follow run_frame, which reads the event.
            self->event() = 0;
        }
        WHEN(Life::released) CALL(release_actor(self), 0x8012FBC4);
    finish:
        BLOCK(0x8012FBC4, 5);
        return frame.ret();
    }
}

// ---- the task giver ----

constexpr Address giver_greeting = 0x80141C70, giver_replies = 0x80141C80;

/// Unlike the others it talks on, and is drawn, wherever the view goes.
Answer task_giver_frame(Ref<Talker> self) {
    constexpr Int state{s1}, in_view{v0};

    SECTION(0x80130150) {
        BLOCK(0x80130150, 8);
        SELECT(state = self->state())
        WHEN(waiting) {
            CALL(test_visibility_by_zone(self), 0x80130178, 6);
            // Skips the animation only; the model is still updated if visible is set, and the
            // event is still cleared.
            if (!in_view) goto draw;
            if (self->event() == spoken_to) RUN(0x80130190, 0x801301A8, greet(self, giver_greeting));
        }
        WHEN(talking) {
            // No view test is made while talking, so the actor marks itself visible and submits
            // itself, and the script is followed to its end.
            self->visible() = true;
            CALL(submit_actor(self), 0x801301CC, 8);
            if (speech_is_due(self)) {
                // There is no introduction and no met bit here: the reply is 32 once
                // placed_actor_progress is done and 31 until then, on every talk.
                CALL(start_actor_script(self,
                                        choose(self, placed_actor_progress == progress_done ? 32 : 31, giver_replies)),
                     0x80130228, 7);
                note_speech_started(self);
            }
        }
        JOIN(0x80130244, 2);
        CALL(resident_80041098(self), 0x8013024C, 2);
        CALL(animate_actor(self), 0x80130254);
    draw:
        BLOCK(0x80130254, 6);
        if (self->visible()) CALL(update_jointed_model(self), 0x8013026C);
        BLOCK(0x8013026C, 2);
        self->event() = 0;
        return done();
    }
}

// Goes through the same steps as stand, but with the frame's work inside the routine instead of
// behind a call.
Answer task_giver_stands() {
    constexpr Ref<Talker> self{s0};

    ROUTINE(0x8013001C, 12) {
        frame.open();
        self = a0;
        SELECT(self->main_state())
        WHEN(Life::set_up) {
            RUN(0x80130090, 0x801300B8, dress(self, task_giver));
            v1 = passed();  // the set-up's answer, which this copy keeps in v1
            if (!passed()) goto finish;
            JOIN(0x80130100, 15);
            take_post(self, task_giver_post);
            self->rest_value() = task_giver_post.idle_motion;
            CALL(set_actor_motion(self, task_giver_post.idle_motion, 0), 0x8013013C, 5);
            ++self->main_state();
        }
        WHEN(Life::running) RUN(0x80130150, 0x8013026C, task_giver_frame(self));
        WHEN(Life::released) CALL(release_actor(self), 0x8013027C);
    finish:
        BLOCK(0x8013027C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::talkers

BODY(stage_b, func_8012F788, talkers::lookout_frame());
BODY(stage_b, func_8012FA5C, talkers::stand(talkers::lookout, talkers::lookout_post, talkers::run_lookout));
BODY(stage_b, func_8012FBD8, talkers::set_up(talkers::lookout));
BODY(stage_b, func_8012FC8C, talkers::item_seeker_frame());
// The same body a second time, starting 0x390 above the lookout's. The block addresses written
// inside stand are those of the lookout's copy, so a change to stand affects both.
BODY(stage_b, func_8012FDEC, talkers::stand(talkers::item_seeker, talkers::item_seeker_post, talkers::run_item_seeker));
BODY(stage_b, func_8012FF68, talkers::set_up(talkers::item_seeker));
BODY(stage_b, func_8013001C, talkers::task_giver_stands());
BODY(stage_b, func_80130290, talkers::set_up(talkers::task_giver));
