-- Payment instructions of a payable title: the paying bank, its modality and the payee's data.
ALTER TABLE korva_fin.titulo_pagar_modalidade
  ADD COLUMN IF NOT EXISTS codigo_indice                 numeric DEFAULT 1,
  ADD COLUMN IF NOT EXISTS moeda                         varchar(3),
  ADD COLUMN IF NOT EXISTS codigo_banco_modalidade       numeric,
  ADD COLUMN IF NOT EXISTS codigo_compensacao            varchar(3),
  ADD COLUMN IF NOT EXISTS finalidade_doc                varchar(5),
  ADD COLUMN IF NOT EXISTS finalidade_ted                varchar(5),
  ADD COLUMN IF NOT EXISTS comp_tipo_servico             varchar(5),
  ADD COLUMN IF NOT EXISTS indicativo_forma_pagamento    varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_documento                varchar(3),
  ADD COLUMN IF NOT EXISTS campo_livre                   varchar(60),
  ADD COLUMN IF NOT EXISTS instrucao                     varchar(60),
  ADD COLUMN IF NOT EXISTS hora_consulta_saldo           varchar(5),
  ADD COLUMN IF NOT EXISTS codigo_empresa_local          numeric,
  ADD COLUMN IF NOT EXISTS codigo_filial                 varchar(3),
  ADD COLUMN IF NOT EXISTS razao_social_favorecido       varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_pessoa_favorecido        varchar(1),
  ADD COLUMN IF NOT EXISTS cnpj_cpf_favorecido           varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_banco_fornecedor       numeric,
  ADD COLUMN IF NOT EXISTS codigo_agencia_fornecedor     varchar(10),
  ADD COLUMN IF NOT EXISTS digito_agencia_fornecedor     varchar(2),
  ADD COLUMN IF NOT EXISTS conta_corrente_fornecedor     varchar(20),
  ADD COLUMN IF NOT EXISTS digito_conta_fornecedor       varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_conta                    varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_chave                    varchar(2),
  ADD COLUMN IF NOT EXISTS chave_pix                     varchar(100),
  ADD COLUMN IF NOT EXISTS pix_qrcode                    varchar(500),
  ADD COLUMN IF NOT EXISTS codigo_barra_boleto           varchar(48),
  ADD COLUMN IF NOT EXISTS linha_digitavel_boleto        varchar(60),
  ADD COLUMN IF NOT EXISTS digito_codigo_barra           varchar(1),
  ADD COLUMN IF NOT EXISTS fator_vencimento              varchar(4),
  ADD COLUMN IF NOT EXISTS valor_documento               numeric(15,2),
  ADD COLUMN IF NOT EXISTS nosso_numero                  varchar(20),
  ADD COLUMN IF NOT EXISTS carteira                      varchar(3),
  ADD COLUMN IF NOT EXISTS codigo_banco                  numeric,
  ADD COLUMN IF NOT EXISTS id_tipo_codbar                numeric,
  ADD COLUMN IF NOT EXISTS data_vencimento_boleto        timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS data_pagamento_boleto         timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS razao_social_pagador          varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_pessoa_pagador           varchar(1),
  ADD COLUMN IF NOT EXISTS cnpj_cpf_pagador              varchar(20),
  ADD COLUMN IF NOT EXISTS razao_social_sacador          varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_pessoa_sacador           varchar(1),
  ADD COLUMN IF NOT EXISTS cnpj_cpf_sacador              varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_rastreamento           varchar(30),
  ADD COLUMN IF NOT EXISTS reconhecimento_divida         varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_motivo_alegacao        varchar(2),
  ADD COLUMN IF NOT EXISTS id_parametro_pagamento_inss   numeric,
  ADD COLUMN IF NOT EXISTS tipo_contribuinte             varchar(2),
  ADD COLUMN IF NOT EXISTS id_contribuinte               varchar(20),
  ADD COLUMN IF NOT EXISTS nome_contribuinte             varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_receita_tributo        varchar(6),
  ADD COLUMN IF NOT EXISTS numero_referencia_tributo     varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_divida_ativa           varchar(20),
  ADD COLUMN IF NOT EXISTS inscricao_estadual            varchar(20),
  ADD COLUMN IF NOT EXISTS numero_parcela_notificacao    varchar(20),
  ADD COLUMN IF NOT EXISTS exercicio                     varchar(8),
  ADD COLUMN IF NOT EXISTS renavam                       varchar(11),
  ADD COLUMN IF NOT EXISTS novo_renavam                  varchar(11),
  ADD COLUMN IF NOT EXISTS unidade_federativa            varchar(2),
  ADD COLUMN IF NOT EXISTS codigo_municipio              varchar(7),
  ADD COLUMN IF NOT EXISTS placa                         varchar(8),
  ADD COLUMN IF NOT EXISTS valor_receita_bruta_acumulada numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_honorario               numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_outras_entidades        numeric(15,2),
  ADD COLUMN IF NOT EXISTS pagamento_fgts                numeric(1),
  ADD COLUMN IF NOT EXISTS id_fgts                       varchar(20),
  ADD COLUMN IF NOT EXISTS numero_lacre_conect_social    varchar(20),
  ADD COLUMN IF NOT EXISTS digito_lacre_conect_social    varchar(2);

-- The paying side: a bank's remittance layout and whether it pays electronically.
ALTER TABLE korva_fin.banco
  ADD COLUMN IF NOT EXISTS leiaute_pagfor                varchar(20),
  ADD COLUMN IF NOT EXISTS remessa_pagamento_eletronico  numeric(1);
-- The supplier's PIX key and account type.
ALTER TABLE korva_mat.fornecedor
  ADD COLUMN IF NOT EXISTS tipo_chave                    varchar(2),
  ADD COLUMN IF NOT EXISTS chave_pix                     varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_conta                    varchar(1);
-- The bank's answer to each instruction ("O" paid, "R" rejected) and the payments made through one.
ALTER TABLE korva_fin.item_pagamento_eletronico
  ADD COLUMN IF NOT EXISTS id_titulo_pagar_modalidade    numeric;
CREATE INDEX IF NOT EXISTS item_pagamento_eletronico_modalidade
  ON korva_fin.item_pagamento_eletronico (id_titulo_pagar_modalidade);
CREATE INDEX IF NOT EXISTS pagamento_titulo_modalidade
  ON korva_fin.pagamento_titulo (id_titulo_pagar_modalidade);

-- The modality codes, purposes and service-type complements that some paying banks keep in the database.
CREATE TABLE IF NOT EXISTS korva_fin.codigo_pagamento_banco (
  codigo_banco        numeric NOT NULL,
  lista               varchar(1) NOT NULL, -- M modality, D service type, C complement, T TED purpose
  codigo              varchar(5) NOT NULL,
  descricao           varchar(100),
  tipo                varchar(2),
  eviar_observacao    numeric(1) DEFAULT 0,
  PRIMARY KEY (codigo_banco, lista, codigo)
);
CREATE OR REPLACE VIEW korva_fin.v_descricao_modalidade_pagto AS
SELECT codigo modalidade_pagamento, descricao descricao_modalidade, codigo_banco, tipo, eviar_observacao
  FROM korva_fin.codigo_pagamento_banco WHERE lista = 'M';
CREATE OR REPLACE VIEW korva_fin.v_finalidade_doc_pagto AS
SELECT codigo finalidade_doc, descricao descricao_finalidade_doc, codigo_banco FROM korva_fin.codigo_pagamento_banco WHERE lista = 'D';
CREATE OR REPLACE VIEW korva_fin.v_comp_tipo_servico_pagto AS
SELECT codigo comp_tipo_servico, descricao descricao_comp_tipo_servico, codigo_banco FROM korva_fin.codigo_pagamento_banco WHERE lista = 'C';
CREATE OR REPLACE VIEW korva_fin.v_finalidade_ted_pagto AS
SELECT codigo finalidade_ted, descricao descricao_finalidade_ted, codigo_banco FROM korva_fin.codigo_pagamento_banco WHERE lista = 'T';
-- Whether payee documents are checked.
ALTER TABLE korva.config_korva
  ADD COLUMN IF NOT EXISTS validar_cnpj_cpf numeric(1) DEFAULT 0;
