/*
 * Tests Tavo::ObserverList through a Subject whose notification records each observer's name and
 * then runs that observer's optional onCall reaction. walk clears the record, runs one
 * notification and returns the order seen. Each test compares that order with the expected one.
 * The table-driven test walks twice: the first walk shows what a notification sees while reactions
 * change the list, and the second shows what the list holds afterwards. The final size shows that
 * removed entries no longer count.
 */
#include "Tavo/ObserverList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct Observer {
    std::string name;
    std::function<void(Observer&)> onCall;
};

// A subject whose notification records who was called and runs each one's reaction.
struct Subject {
    void notifyAll() {
        list.notify([this](Observer& observer) {
            calls.push_back(observer.name);
            if (observer.onCall) {
                observer.onCall(observer);
            }
        });
    }
    // calls is cleared only here and not in notifyAll, so a notification nested inside a reaction
    // appends to the same record as the walk around it.
    std::vector<std::string> walk() {
        calls.clear();
        notifyAll();
        return calls;
    }

    Tavo::ObserverList<Observer> list;
    std::vector<std::string> calls;
};

using Names = std::vector<std::string>;

TEST(ObserverListTest, CallsTheMostRecentlyAddedFirst) {
    Subject subject;
    Observer a{"A", {}}, b{"B", {}}, c{"C", {}};
    subject.list.add(&a);
    subject.list.add(&b);
    subject.list.add(&c);
    // Added A, B, C and notified C, B, A: each add goes to the front of the order.
    EXPECT_EQ(subject.walk(), (Names{"C", "B", "A"}));
}

TEST(ObserverListTest, IgnoresNullDuplicateAndUnknownObservers) {
    Subject subject;
    Observer a{"A", {}}, stranger{"X", {}};
    subject.list.add(&a);
    // Adding A a second time, adding null, and removing an observer never added or null all leave
    // the list unchanged: one walk reaches A once and the size stays 1.
    subject.list.add(&a);
    subject.list.add(nullptr);
    subject.list.remove(&stranger);
    subject.list.remove(nullptr);
    EXPECT_EQ(subject.walk(), (Names{"A"}));
    EXPECT_EQ(subject.list.size(), 1u);
}

TEST(ObserverListTest, ChangesDuringANotificationFollowTheWalkRules) {
    struct Case {
        const char* what;
        std::function<void(Subject&, Observer& a, Observer& b, Observer& c, Observer& d)> arrange;
        Names firstWalk;
        Names secondWalk;
    };
    const std::vector<Case> cases = {
        {"removing one not yet called skips it",
         [](Subject& s, Observer&, Observer& b, Observer& c, Observer&) {
             // C is called first, so B is still ahead in this walk when it is removed and is
             // skipped at once.
             c.onCall = [&s, &b](Observer&) {
                 s.list.remove(&b);
             };
         },
         {"C", "A"},
         {"C", "A"}},
        {"removing itself",
         [](Subject& s, Observer&, Observer& b, Observer&, Observer&) {
             b.onCall = [&s](Observer& self) {
                 s.list.remove(&self);
             };
         },
         {"C", "B", "A"},
         {"C", "A"}},
        {"an observer added is not called by the walk",
         [](Subject& s, Observer&, Observer&, Observer& c, Observer& d) {
             // D is added while C runs and is not reached by this walk; it is first in the next
             // one.
             c.onCall = [&s, &d](Observer& self) {
                 s.list.add(&d);
                 // The reaction clears itself so the second walk does not add D again.
                 self.onCall = {};
             };
         },
         {"C", "B", "A"},
         {"D", "C", "B", "A"}},
        {"removing and adding itself again moves it to the front",
         [](Subject& s, Observer& a, Observer&, Observer&, Observer&) {
             // A leaves and rejoins at the front during its own call, so the next walk starts with
             // it: A, C, B.
             a.onCall = [&s](Observer& self) {
                 s.list.remove(&self);
                 s.list.add(&self);
                 self.onCall = {};
             };
         },
         {"C", "B", "A"},
         {"A", "C", "B"}},
        {"clearing stops the walk and keeps an observer added afterwards",
         [](Subject& s, Observer&, Observer&, Observer& c, Observer& d) {
             // clear ends the running walk after C. The D added afterwards is not called by this
             // walk but is the only entry in the next one.
             c.onCall = [&s, &d](Observer& self) {
                 s.list.clear();
                 s.list.add(&d);
                 self.onCall = {};
             };
         },
         {"C"},
         {"D"}},
        {"a nested notification leaves compaction to the outermost",
         [](Subject& s, Observer& a, Observer&, Observer& c, Observer&) {
             // Traced: the outer walk calls C, whose reaction clears itself and runs a nested walk
             // C, B, A, then removes A. The outer walk goes on to B and skips the removed A,
             // giving C, C, B, A, B; the next walk is C, B.
             c.onCall = [&s, &a](Observer& self) {
                 self.onCall = {};
                 s.notifyAll();
                 s.list.remove(&a);
             };
         },
         {"C", "C", "B", "A", "B"},
         {"C", "B"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Subject subject;
        Observer a{"A", {}}, b{"B", {}}, c{"C", {}}, d{"D", {}};
        subject.list.add(&a);
        subject.list.add(&b);
        subject.list.add(&c);
        test.arrange(subject, a, b, c, d);
        EXPECT_EQ(subject.walk(), test.firstWalk);
        EXPECT_EQ(subject.walk(), test.secondWalk);
        // The size matches the second walk's length, so entries removed during a walk are gone
        // from the count once it ends.
        EXPECT_EQ(subject.list.size(), test.secondWalk.size());
    }
}

} // namespace
