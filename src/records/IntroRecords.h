#pragma once

#include "records/DateTime.h"
#include "records/Record.h"

// What the intro screen shows, as "Intro.bytes" holds it.
namespace VEY::Brackwell {

// A testimonial.
struct FeedbackData {
    String Name;
    String Photo;  // Below "intro/feedbacks/"
    String Text;

    BRACKWELL_KEYS(Name, Photo, Text);
};

struct NewsData {
    DateTime Date = kMinDate;
    String Picture;  // Below "intro/news/"
    String Caption;
    String Text;

    BRACKWELL_KEYS(Date, Picture, Caption, Text);
};

struct TipData {
    std::int16_t LocationId = 0;  // May be shown once this level is completed
    String Text;

    BRACKWELL_KEYS(LocationId, Text);
};

struct IntroData {
    List<FeedbackData> Feedback;
    List<NewsData> News;
    List<TipData> Tips;

    BRACKWELL_KEYS(Feedback, News, Tips);
};

}  // namespace VEY::Brackwell
