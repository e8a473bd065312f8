#include "banking/banco/CamposBanco.h"

#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBRadioGroup.h"
#include "ui/DataSource.h"

namespace korva::banco {

ui::DBEdit* CampoBanco(QWidget* pai, ui::DataSource* ds, const char* nome, const char* campo, int largura)
{
    auto* e = new ui::DBEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setDataSource(ds);
    e->setDataField(QString::fromLatin1(campo));
    if (largura)
        e->setFixedWidth(largura);
    return e;
}

ui::DBGrid* GradeBanco(QWidget* pai, const char* nome, ui::DataSource* ds)
{
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setDataSource(ds);
    g->setReadOnly(true);
    return g;
}

ui::DBCheckBox* MarcaBanco(QWidget* pai, ui::DataSource* ds, const char* nome, const QString& texto, const char* campo)
{
    auto* c = new ui::DBCheckBox(texto, pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setValueChecked(QStringLiteral("1"));
    c->setValueUnchecked(QStringLiteral("0"));
    c->setDataSource(ds);
    c->setDataField(QString::fromLatin1(campo));
    return c;
}

ui::DBRadioGroup* OpcoesBanco(QWidget* pai, ui::DataSource* ds, const char* nome, const QString& titulo,
                              const QStringList& itens, const char* campo)
{
    auto* r = new ui::DBRadioGroup(titulo, pai);
    r->setObjectName(QString::fromLatin1(nome));
    r->setItems(itens);
    r->setValues({QStringLiteral("0"), QStringLiteral("1")});
    r->setColumns(2);
    r->setDataSource(ds);
    r->setDataField(QString::fromLatin1(campo));
    return r;
}

bool EscolheNaPesquisa(const QString& sql, int resultField, bool wordSearch, db::Query& q, const char* campo)
{
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    p.Query->close();
    p.Query->setSql(sql);
    p.ResultField = resultField;
    p.WordSearch = wordSearch;
    const QVariant escolhido = p.Open();
    if (escolhido.isNull())
        return false;
    if (q.state() == db::DatasetState::Browse)
        q.edit();
    q.fieldByName(QString::fromLatin1(campo)).setValue(escolhido);
    return true;
}

} // namespace korva::banco
