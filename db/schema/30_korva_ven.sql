CREATE TABLE korva_ven.parametros (
  codigo_empresa                  numeric PRIMARY KEY REFERENCES korva_fis.empresa,
  pesquisa_automatica_romaneio    numeric(1) DEFAULT 0,
  fechamento_frete_faturamento    numeric(1) DEFAULT 0,
  ativar_controle_dt_faturamento  numeric(1) DEFAULT 0
);

CREATE TABLE korva_ven.entidade (
  id_entidade numeric PRIMARY KEY,
  nome        varchar(100),
  ativa       numeric(1) DEFAULT 1
);
