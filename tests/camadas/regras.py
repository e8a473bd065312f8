"""Plants one include in a small tree and runs the floors check over it."""
import os
import subprocess
import sys
import tempfile

CHECAGEM = sys.argv[1]

# (file, its include, passes, texts the failure names)
CASOS = [
    ("layouts/outbound/Lay.cpp", "billing/nota_faturada/U_Nota_Faturada.h", False,
     ["src/layouts/outbound/Lay.cpp:2", '"billing/nota_faturada/U_Nota_Faturada.h"', "print hand-over"]),
    ("banking/Boleto.cpp", "billing/faturamento/U_Faturamento.h", False, ["reaches billing/ from banking/"]),
    ("edoc/Centro.cpp", "billing/faturamento/U_Faturamento.h", False, ["reaches billing/ from edoc/"]),
    ("core/Sessao.cpp", "framework/Form.h", False, ["reaches framework/ from core/"]),
    ("core/Sessao.cpp", "entry/Faturamento.h", False, ["reaches entry/ from core/"]),
    ("core/Sessao.cpp", "forms/U_Erro.h", False, ["reaches forms/ from core/"]),
    ("framework/Base.cpp", "edoc/U_eDoc.h", False, ["reaches edoc/ from framework/"]),
    ("net/Http.cpp", "core/Configuracao.h", False, ["platform layers include no system code"]),
    ("print/Papel.cpp", "core/Utilitarios.h", False, ["reaches core/ from print/"]),
    ("db/Query.cpp", "ui/Dialogs.h", False, ["db is the lowest floor"]),
    ("billing/faturamento/Tela.cpp", "host/HostWindow.h", False, ["reaches host/ from billing/"]),
    ("finance/Titulo.cpp", "billing/nota_faturada/U_Nota_Faturada.h", False, ["reaches billing/ from finance/"]),
    ("novo/Tela.cpp", "core/U_KORVA.h", False, ["folder 'novo' has no row"]),
    ("billing/faturamento/Tela.cpp", "banking/U_EdocImpressaoBoleto.h", True, []),
    ("billing/faturamento/Tela.cpp", "shipping/U_ExpedicaoNovoConsultaClienteSefaz.h", True, []),
    ("layouts/outbound/Lay.cpp", "core/RepasseImpressao.h", True, []),
    ("entry/Faturamento.cpp", "billing/faturamento/U_Faturamento.h", True, []),
    ("host/main.cpp", "entry/Faturamento.h", True, []),
    ("forms/U_Erro.cpp", "framework/Form.h", True, []),
    ("banking/Boleto.cpp", "banking/engine/Banco.h", True, []),
    ("ui/Dialogs.cpp", "print/CurrentPrinter.h", True, []),
]

falhas = 0
for arquivo, include, passa, textos in CASOS:
    with tempfile.TemporaryDirectory() as raiz:
        src = os.path.join(raiz, "src")
        caminho = os.path.join(src, arquivo)
        os.makedirs(os.path.dirname(caminho))
        with open(caminho, "w") as f:
            f.write(f"#include <QString>\n#include \"{include}\"\n")
        r = subprocess.run([sys.executable, CHECAGEM, src], capture_output=True, text=True)
        caso = f"{arquivo} -> {include}"
        if (r.returncode == 0) != passa:
            print(f"{caso}: exit {r.returncode}, expected {'0' if passa else '1'}\n{r.stderr}")
            falhas += 1
            continue
        for t in textos:
            if t not in r.stderr:
                print(f"{caso}: the message lacks {t!r}:\n{r.stderr}")
                falhas += 1
print(f"camadas: {len(CASOS) - falhas} of {len(CASOS)} cases as expected")
sys.exit(1 if falhas else 0)
