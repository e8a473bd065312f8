/*
 * Gives the boleto print screens a bank's label and a search that fills their bank field.
 */
#include "billing/impressao/BancoImpressao.h"

#include "core/U_KORVA.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/NumEdit.h"

using namespace Qt::StringLiterals;

namespace korva::banco_impressao {

QString Nome(double codigo)
{
    // Code 0 stands for no particular bank, so it is answered without a database lookup.
    if (codigo == 0)
        return u"<Todos>"_s;
    return BuscaValor(u"KORVA_FIN.BANCO"_s, u"NOME"_s, u"CODIGO_BANCO"_s, QString(), codigo).toString();
}

bool Pesquisa(TNumEdit* campo, const QString& programa)
{
    campo->setFocus();
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    p.Query->close();
    p.Query->setSql(uR"sql(SELECT /*PRG# %1*/ Codigo_Banco "Código", Nome "Nome"
  FROM KORVA_FIN.Banco
 WHERE Nome LIKE :wordsearch
 ORDER BY Nome)sql"_s.arg(programa));
    p.ResultField = 1;
    p.WordSearch = true;
    const QVariant escolhido = p.Open();
    // A cancelled search keeps the field's value; on true the caller refreshes its own label.
    if (escolhido.isNull())
        return false;
    campo->SetValue(escolhido.toDouble());
    return true;
}

} // namespace korva::banco_impressao
