#pragma once

#include "core/Panel.h"
#include "panels/DistrictTabs.h"

namespace game {

struct Job;

// The phone's job search. It lists a district's jobs, lowest pay first, sets a job's requirements against the player's
// points, and lets the player take it from the next day on.
class Panel_FindingJob final : public Panel {
public:
    void chooseDisctrict(int distNumber);
    void selectJobSearch(bool jobOpened, std::shared_ptr<Job> job);
    // An employed player is asked to quit instead.
    void getAJobAction();
    void action_close_infoJob();
    void action_close();

    DistrictTabs districts;
    // The list and a job's details take turns; the company, the hours and the button stand beside either.
    Ref<GameObject> panel_jobList, panel_infoJob;
    RowList contentJobs, contentReq;
    Ref<Text> text_nameJob, text_salaryJob, text_nameOfCompany, text_Shedule, text_InfoJob;
    Ref<Button> buttonGetJob;

private:
    void addJobRow(const std::shared_ptr<Job>& job);
    void markOwnJob() const;
    void listRequirements(const Job& job);
    void addRequirementRow(const std::string& key, int needed);

    std::shared_ptr<Job> selectedJob;
};

} // namespace game
