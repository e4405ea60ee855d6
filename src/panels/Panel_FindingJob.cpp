/*
 * Lists one district's jobs, compares their requirements with the player's points and signs the
 * player up. chooseDisctrict() reloads the jobs and builds the rows; a click on one goes to
 * selectJobSearch(), which fills the details and stores selectedJob for getAJobAction(). Closing
 * the details brings the list back and renews the mark on the player's own job, so it is also the
 * last step of taking one.
 */
#include "panels/Panel_FindingJob.h"

#include "core/DataUI.h"
#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SceneData.h"
#include "core/SoundManager.h"
#include "data/Company.h"
#include "data/DataGame.h"
#include "data/GlobalFunctions.h"
#include "data/Job.h"
#include "data/PlayerData.h"
#include "panels/Panel_PlayerMenu.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "world/BuildObject.h"

#include <algorithm>

namespace game {

using namespace GlobalFunctions;

namespace {

std::vector<std::shared_ptr<Job>> jobsByPay(int district) {
    std::vector<std::shared_ptr<Job>> jobs;
    for (const auto& [id, job] : DataGame::dict_Jobs)
        if (job->numberDistrict == district)
            jobs.push_back(job);
    // The sort is stable, so jobs with equal pay keep their order from dict_Jobs.
    std::ranges::stable_sort(jobs, {}, [](const auto& job) { return job->profitDay; });
    return jobs;
}

// The requirements that the player falls short of: "Sales 2/15". Empty for a job that is open.
std::string lackText(const Job& job) {
    std::string text;
    for (const auto& [key, needed] : job.requirements) {
        // Requirements that are met add nothing, which lets addJobRow() take an empty text as the
        // sign of an open job.
        if (checkPointsPlayer(key, needed, avatar()))
            continue;
        const std::string count = format("{}/{}", getPointsPlayer(key, avatar()), needed);
        text += format("{}{} {}", text.empty() ? "" : ", ", getNameFromID(key), colored(count, "red"));
    }
    return text;
}

std::string salaryText(const Job& job) {
    return format("+{}$", numberText(job.profitDay));
}

std::string employerText(const Job& job) {
    // Two lookups lead from the job to its company and on to the building. If either finds
    // nothing, the text is empty.
    const auto company = findRow(sceneData().dict_companies, job.idCompany);
    const Ref<BuildObject> building = company ? findRow(sceneData().dict_builds, company->idBuild) : nullptr;
    return building ? format("{} {}", locText(building->nameOfPlace), company->name) : "";
}

std::string pointsText(const Job& job) {
    const int gain = playerData().coefPoints;
    std::string text = format("{} {} +{}", locText("Points:"), getNameFromID("points_totalWork"), gain);
    // Not every job has career points; those that do show the same gain as the total work. With
    // coefPoints at 2, both read +2.
    if (const char* key = job.careerPoints())
        text += format(", {} +{}", getNameFromID(key), gain);
    return text;
}

} // namespace

void Panel_FindingJob::chooseDisctrict(int distNumber) {
    sounds().playSwipe();
    // A district can be picked while a job's details are open, so the list is brought back first.
    // The button and the texts below are visible beside either view and would otherwise still
    // describe the previous job.
    action_close_infoJob();
    buttonGetJob->interactable = false;
    text_nameOfCompany->setText(locText("Choose a job..."));
    text_Shedule->setText("XX - XX:XX");
    text_InfoJob->setText(locText("Info..."));
    districts.mark(distNumber);

    // Must come before the rows are built, because jobsByPay() picks them from dict_Jobs.
    DataGame_Fill::loadJobs(&avatar());
    contentJobs.clear();
    for (const auto& job : jobsByPay(distNumber))
        addJobRow(job);
    markOwnJob();
    contentJobs.scrollToStart();
}

void Panel_FindingJob::addJobRow(const std::shared_ptr<Job>& job) {
    const std::string lack = lackText(*job);
    // The row keeps this answer for its click, so points gained later open the job only when the
    // list is filled again.
    const bool open = lack.empty();
    const GameObject& row = contentJobs.addChoice(job->id, [this, open, job] { selectJobSearch(open, job); });
    setSprite(row, "Icon", open ? gameUI().dataUI->icon_job : gameUI().dataUI->icon_lock);
    setText(row, "Name", job->name);
    setText(row, "Salary", salaryText(*job));
    setText(row, "Lack", lack);
    setShown(row, "Lack", !open);
    setShown(row, "Open", open);
    setShown(row, "Locked", !open);
}

void Panel_FindingJob::markOwnJob() const {
    // The comparison works because addJobRow() names each row by its job's id.
    for (const GameObject* row : contentJobs.rows())
        setShown(*row, "Own", row->name() == playerData().jobData->id);
}

void Panel_FindingJob::selectJobSearch(bool jobOpened, std::shared_ptr<Job> job) {
    sounds().playClick();
    panel_infoJob->setActive(true);
    panel_jobList->setActive(false);
    text_nameJob->setText(job->name);
    text_salaryJob->setText(salaryText(*job));
    listRequirements(*job);
    text_nameOfCompany->setText(employerText(*job));
    text_Shedule->setText(format("{}/{} ({})", job->workDays.work, job->workDays.rest, job->workTimes.text()));

    const bool own = job->id == playerData().jobData->id;
    std::string info = pointsText(*job);
    if (own)
        info += "\n" + colored(locText("You have already get this job..."), "green");
    else if (!jobOpened)
        info += "\n" + colored(locText("Not enough work experience..."), "red");
    text_InfoJob->setText(std::move(info));
    // The player's own job cannot be taken again, even though its requirements are met.
    buttonGetJob->interactable = jobOpened && !own;
    // Moved only here, since the lines above still read the job.
    selectedJob = std::move(job);
}

void Panel_FindingJob::listRequirements(const Job& job) {
    contentReq.clear();
    // Rhetoric can talk a small requirement down to nothing.
    bool any = false;
    for (const auto& [key, needed] : job.requirements) {
        // Leaving these out also keeps zero away from addRequirementRow(), which divides by the
        // needed points.
        if (needed > 0) {
            addRequirementRow(key, needed);
            any = true;
        }
    }
    if (any)
        return;
    // With nothing left to require, a single row says so. It has no points to compare, so the
    // progress bar and the help button are hidden.
    const GameObject& row = contentReq.add("No work experience is required");
    setSprite(row, "Icon", gameUI().dataUI->icon_job);
    setText(row, "Name", locText("No work experience is required"));
    setShown(row, "Progress", false);
    setShown(row, "Button_Help", false);
}

void Panel_FindingJob::addRequirementRow(const std::string& key, int needed) {
    const GameObject& row =
        contentReq.add(key, [key] { gameUI().panel_PlayerMenu->get<Panel_PlayerMenu>()->show_stat_info(key); });
    const int points = getPointsPlayer(key, avatar());
    const char* verdict = checkPointsPlayer(key, needed, avatar()) ? "green" : "red";
    setSprite(row, "Icon", getIconPoints(key));
    setText(row, "Name", getNameFromID(key));
    setText(row, "Count", format("{} / {}", colored(numberText(points), verdict), needed));
    // The casts keep the fraction: 2 points of 15 give about 0.13, where integer division would
    // give 0.
    partOf(row, "Progress").get<Slider>()->setValue(float(points) / float(needed));
}

void Panel_FindingJob::getAJobAction() {
    sounds().playDrop();
    PlayerData& player = playerData();
    // An empty id stands for no job. An employed player gets only the question about quitting, and
    // the chosen job is not taken in this call.
    if (!player.jobData->id.empty()) {
        gameUI().quitJob("Quit your current job?", locText("You already have a job - ") + player.jobData->name);
        return;
    }
    if (!selectedJob)
        return;

    buttonGetJob->interactable = false;
    // The player gets a copy, so the fields set below do not change the job in the catalogue.
    player.jobData = std::make_shared<Job>(*selectedJob);
    player.jobData->lateToWorkToday = answer::none;
    // Work starts on the next day: a job taken on day 12 has 13 here.
    player.jobData->dayWork = player.day + 1;
    avatar().saveData();
    showMessage(locText("You can see the schedule in the mobile menu."), locText("You have got a new job!"));
    action_close_infoJob();
}

void Panel_FindingJob::action_close_infoJob() {
    panel_infoJob->setActive(false);
    panel_jobList->setActive(true);
    // The player's job may have changed since the rows were built, so the mark is set anew.
    markOwnJob();
}

void Panel_FindingJob::action_close() {
    gameUI().closeMobilePanelExtra();
}

} // namespace game
