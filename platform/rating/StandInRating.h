/// Rating on a desktop, which has no store page: it shows nothing, and answers as it is set to.
#pragma once

#include "platform/rating/IRatingService.h"

class StandInRating : public IRatingService, public Tracked {
public:
    Answer answer = Answer::Later;
    int timesAsked = 0;
    int storePagesOpened = 0;

    Task<Answer> Ask() override;
    void OpenStorePage() override { ++storePagesOpened; }
};
