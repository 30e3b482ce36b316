/*
 * Shows a product on a sheet that keeps its id and the callback until the user confirms or
 * cancels, so `offer` must come before either. Confirming writes a receipt for a lasting product
 * and then reports the id; a restore reports the receipts as they stand.
 */
#include "platform/services/purchases.h"

#include <utility>

#include "platform/base/paths.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "platform/storage/transaction.h"

namespace dunmarra::purchases {
namespace {

// Apart from the preferences, as a real store's records are: a restore is for when those have been lost.
std::string receiptsPath() {
  return paths::dataFolder() + "/test_purchases.txt";
}

std::string receipts() {
  return files::read(receiptsPath()).value_or("");
}

void keepReceipt(const std::string& id) {
  const std::string kept = receipts();
  const std::string line = id + '\n';
  if (kept.find(line) == std::string::npos) files::writeSafely(receiptsPath(), kept + line);
}

}  // namespace

void buy(const Product& product, Report done) {
  // The callback of a refused second purchase is never called.
  if (scene::isOpen(templates::kPurchaseSheet)) return;
  if (auto* sheet = scene::instantiate(templates::kPurchaseSheet).get<TestSheet>())
    sheet->offer(product, std::move(done));
}

void restore(const Report& done) {
  done(receipts());
}

void TestSheet::offer(const Product& product, Report done) {
  productId_ = product.id;
  lasting_ = product.lasting;
  done_ = std::move(done);
  title->setKey(product.title);
  picture->setSpriteName(product.picture);
}

void TestSheet::confirmPurchase() {
  // Lives to the end of the method, so the receipt and the callback both fall within it.
  const Transaction receiptWithGoods;
  if (lasting_) keepReceipt(productId_);
  finish(productId_);
}

void TestSheet::cancelPurchase() {
  finish("");
}

void TestSheet::finish(std::string_view id) {
  closeScreen();
  // The member is emptied before the callback runs, so a second tap finds an empty slot, which
  // does nothing.
  std::exchange(done_, {})(id);
}

}  // namespace dunmarra::purchases
