// Downloading and caching. The list and all that it names are outside input.
#include "platform/clients/installed_apps.h"
#include "platform/core/log.h"
#include "platform/net/web.h"
#include "platform/storage/storage.h"
#include "services/cross_promotion/cross_promotion_manager.h"
#include "services/settings.h"

namespace dawdle {
namespace {

constexpr const char* kListFile = "CommonLink.save";
// The shift gives 256 KiB. The cap matters because the server decides how much it sends.
constexpr WebLimits kListLimits{.seconds = 10, .bytes = 256 << 10};
// 4 MiB for each picture, with twice the time allowed for the list.
constexpr WebLimits kPictureLimits{.seconds = 20, .bytes = 4 << 20};
constexpr int kMaxListRequests = 10;
constexpr int kMaxPictureRequests = 3;
constexpr float kRetrySeconds = 2;

void Trace(const std::string& line) { Log::Debug("CrossPromotion: {}", line); }

TexturePtr Decode(const std::string& file) {
  return Texture::Decode({reinterpret_cast<const uint8_t*>(file.data()), file.size()});
}

}  // namespace

bool CrossPromotionManager::IsAppInstalled(const std::string& identifier) { return InstalledApps::Has(identifier); }

// The account name is part of the path, so each account has its own list and pictures.
std::string CrossPromotionManager::CacheFile(const std::string& name) const {
  return fmt::format("CrossPromotionData/{}/{}", accountName, name);
}

// The number is the entry's index in the list, not a count of pictures. If entry 1 is skipped, the
// files end in 0 and 2, and the others keep their names when an app is installed later.
std::string CrossPromotionManager::PictureFile(const Gallery& gallery) const {
  return CacheFile(fmt::format("{}{}.png", gallery.kind, gallery.counter));
}

void CrossPromotionManager::LoadDataFileFromLocal() {
  try {
    crossPromotionData =
        CrossPromotionData::Parse(DeserialiseText(DataFolder::Read(CacheFile(kListFile)).value()).value());
    LoadCachedPictures(_interstitials);
    if (LoadCachedPictures(_banners)) return;
  } catch (const std::exception&) {
    // Missing or damaged: either way it is downloaded again.
  }
  Trace("<color=Red>Error while opening CommonLink.plist file locally!</color>");
  LoadDataFileFromServer();
}

void CrossPromotionManager::LoadDataFileFromServer() {
  Trace("Loading Data from server...");
  Web::Get(plistLink, kListLimits, [self = Ref(this)](const WebResponse& response) {
    if (!self) return;
    if (response.ok()) return self->OnListDownloaded(response.body);
    Trace("Unable to Load Cross promotion! Check your URL!");
    // The count rises before the test, so the failure that brings it to 10 is followed by no
    // further request.
    if (++self->_loadingTries < kMaxListRequests) self->TryLoadDataFromServer();
  });
}

Sequence CrossPromotionManager::TryLoadDataFromServer() {
  co_await Seconds(kRetrySeconds);
  LoadDataFileFromServer();
}

// If parsing throws, the list in memory and the file on disk both stay as they were.
void CrossPromotionManager::OnListDownloaded(const std::string& text) {
  Log::Debug("The Web request string: {}", text);
  try {
    crossPromotionData = CrossPromotionData::Parse(text);
  } catch (const std::exception& fault) {
    return Trace(fmt::format("Exception : {}", fault.what()));
  }
  Trace("Data loaded in object....");
  // Stores the downloaded text, not the parsed object, because LoadDataFileFromLocal parses it
  // again. Writing after the parse keeps an unreadable list out of the cache.
  DataFolder::Write(CacheFile(kListFile), SerialiseText(text));
  Log::Debug("Cross promotion data loaded from server successfully...");
  if (crossPromotionData.interstitialDataList.empty()) return;
  Trace("Interstitial Data found! Loading started..");
  StartDownload(_interstitials);
}

// Moves the counter past entries with a malformed identifier, the app's own and those already
// installed, and leaves it on the entry returned. If 0 is this app and 1 is installed, it returns
// entry 2 with the counter at 2. The caller must advance the counter, or it gets the same entry
// again. The pointer is into crossPromotionData and lasts only until that list is replaced.
const PromotedApp* CrossPromotionManager::NextEntry(Gallery& gallery) {
  const std::vector<PromotedApp>& entries = crossPromotionData.*gallery.entries;
  for (; gallery.counter < entries.size(); ++gallery.counter) {
    const std::string& id = entries[gallery.counter].bundleID;
    if (InstalledApps::IsIdentifier(id) && id != Settings::Current().applicationId && !IsAppInstalled(id)) {
      return &entries[gallery.counter];
    }
  }
  return nullptr;
}

bool CrossPromotionManager::LoadCachedPictures(Gallery& gallery) {
  while (const PromotedApp* entry = NextEntry(gallery)) {
    Trace(fmt::format("Reading {} AD Image from local...", &gallery == &_banners ? "banner" : gallery.kind));
    // A missing file becomes empty data and meets the same decode and test as a damaged one.
    const TexturePtr picture = Decode(DataFolder::Read(PictureFile(gallery)).value_or(""));
    if (!picture) {
      Trace("Exception : cannot read " + PictureFile(gallery));
      // The counter stays on the entry that failed and the pictures already read are kept. After 0
      // and 1 were read and 2 failed, a download of this gallery carries on at 2.
      return false;
    }
    gallery.loaded.push_back({entry->bundleID, {picture}});
    // The increment inside this call is what moves the loop to the next entry.
    Trace(fmt::format("{} Image {} Loaded Successfully.", gallery.kind, gallery.counter++));
  }
  MarkReady(gallery, "Local");
  return true;
}

// The flag keeps a single chain of downloads for each gallery. Two would share one counter and
// skip or repeat entries.
void CrossPromotionManager::StartDownload(Gallery& gallery) {
  if (!std::exchange(gallery.downloading, true)) DownloadNext(gallery);
}

// Fetches one picture at a time; OnPictureDownloaded calls it again until no entry is left. The
// gallery is then marked ready even if no picture could be loaded, so its users must also test for
// an empty list.
void CrossPromotionManager::DownloadNext(Gallery& gallery) {
  const PromotedApp* entry = NextEntry(gallery);
  if (!entry) {
    gallery.downloading = false;
    return MarkReady(gallery, "Server");
  }
  Trace(fmt::format("Reading {} AD Image from Server...", gallery.kind));
  Web::Get(landscape ? entry->landscapeImagePath : entry->portraitImagePath, kPictureLimits,
           [self = Ref(this), &gallery, id = entry->bundleID](const WebResponse& response) {
             if (self) self->OnPictureDownloaded(gallery, id, response.ok() ? Decode(response.body) : nullptr);
           });
}

// A null picture stands for a failed request as well as for data that cannot be decoded. The first
// two failures each lead to another try after 2 seconds with the counter unmoved; the third gives
// the entry up and goes on.
void CrossPromotionManager::OnPictureDownloaded(Gallery& gallery, const std::string& storeID, TexturePtr picture) {
  const bool banner = &gallery == &_banners;
  if (picture) {
    // Must come before the counter moves, since the file name is built from it.
    DataFolder::Write(PictureFile(gallery), picture->EncodePng());
    gallery.loaded.push_back({storeID, {picture}});
    Log::Debug("{}Image {} Loaded Successfully.", banner ? "CrossPromotion: Banner " : "", gallery.counter);
  } else {
    Trace(fmt::format("Unable to load {} image from server!", banner ? "banner" : gallery.kind));
    if (++gallery.failures < kMaxPictureRequests)
      return After(kRetrySeconds, [this, &gallery] { DownloadNext(gallery); });
  }
  gallery.failures = 0;
  ++gallery.counter;
  DownloadNext(gallery);
}

// A finished banner gallery puts itself on screen, unless another network has a banner.
// Interstitials wait to be asked for.
void CrossPromotionManager::MarkReady(Gallery& gallery, const char* source) {
  Trace(fmt::format("All {} AD Images Loaded From {}!", gallery.kind, source));
  gallery.ready = true;
  if (&gallery != &_banners) return;
  if (OtherNetworkHasBanner()) return Trace("Banner from other network is already loaded...");
  ShowCrossPromotionBannerAD();
}

}  // namespace dawdle
