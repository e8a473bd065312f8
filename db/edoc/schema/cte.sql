-- ---- CT-e transmission: the CT-e's content, states, trips and lists ----
-- A CT-e row carries the snapshot of its parties and taxes that other screens
-- wrote when they created and closed it; the centre only sends it and keeps
-- its state.
CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_cte_numero_lote;

ALTER TABLE korva_fis.cte
  ADD COLUMN IF NOT EXISTS fechado                        numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_categoria_cte               numeric REFERENCES korva_fis.categoria_cte,
  ADD COLUMN IF NOT EXISTS emitente_id_entidade           numeric,
  ADD COLUMN IF NOT EXISTS id_cte_viagem_pedido           numeric,
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida          numeric,
  ADD COLUMN IF NOT EXISTS especie                        varchar(5) DEFAULT 'CTe',
  ADD COLUMN IF NOT EXISTS modelo_documento_fiscal        varchar(2) DEFAULT '57',
  ADD COLUMN IF NOT EXISTS serie                          varchar(3),
  ADD COLUMN IF NOT EXISTS data_emissao                   timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS usuario_criacao                varchar(30),
  ADD COLUMN IF NOT EXISTS chave_acesso                   varchar(44),
  ADD COLUMN IF NOT EXISTS cct                            varchar(8),
  ADD COLUMN IF NOT EXISTS cfop                           varchar(5),
  ADD COLUMN IF NOT EXISTS cfop_descricao                 varchar(100),
  ADD COLUMN IF NOT EXISTS forma_pagamento                numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_impressao                 numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS tipo_ambiente                  numeric(1) DEFAULT 2,
  ADD COLUMN IF NOT EXISTS processo_emissao_cte           numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS processo_emissao_cte_versao    varchar(20),
  ADD COLUMN IF NOT EXISTS chave_acesso_referenciado      varchar(44),
  ADD COLUMN IF NOT EXISTS chave_acesso_complemento       varchar(44),
  ADD COLUMN IF NOT EXISTS fuso_horario                   varchar(6) DEFAULT '-03:00',
  ADD COLUMN IF NOT EXISTS modal                          varchar(2) DEFAULT '01',
  ADD COLUMN IF NOT EXISTS tipo_servico                   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS versao_modal                   varchar(10),
  ADD COLUMN IF NOT EXISTS retira                         numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS cidade_ini_cmun                varchar(7),
  ADD COLUMN IF NOT EXISTS cidade_ini_xmun                varchar(60),
  ADD COLUMN IF NOT EXISTS cidade_ini_uf                  varchar(2),
  ADD COLUMN IF NOT EXISTS cidade_fim_cmun                varchar(7),
  ADD COLUMN IF NOT EXISTS cidade_fim_xmun                varchar(60),
  ADD COLUMN IF NOT EXISTS cidade_fim_uf                  varchar(2),
  -- The issuer.
  ADD COLUMN IF NOT EXISTS emitente_cnpj                  varchar(14),
  ADD COLUMN IF NOT EXISTS emitente_inscricao_estadual    varchar(20),
  ADD COLUMN IF NOT EXISTS emitente_razao_social          varchar(100),
  ADD COLUMN IF NOT EXISTS emitente_nome_fantasia         varchar(100),
  ADD COLUMN IF NOT EXISTS emitente_logradouro            varchar(100),
  ADD COLUMN IF NOT EXISTS emitente_numero                varchar(10),
  ADD COLUMN IF NOT EXISTS emitente_complemento           varchar(60),
  ADD COLUMN IF NOT EXISTS emitente_bairro                varchar(60),
  ADD COLUMN IF NOT EXISTS emitente_cidade_codigo_ibge    varchar(7),
  ADD COLUMN IF NOT EXISTS emitente_cidade                varchar(60),
  ADD COLUMN IF NOT EXISTS emitente_cep                   varchar(8),
  ADD COLUMN IF NOT EXISTS emitente_uf                    varchar(2),
  ADD COLUMN IF NOT EXISTS emitente_uf_codigo_ibge        varchar(2),
  ADD COLUMN IF NOT EXISTS emitente_fone                  varchar(14),
  ADD COLUMN IF NOT EXISTS regime_tributario              numeric(1),
  -- The sender.
  ADD COLUMN IF NOT EXISTS remetente_cnpj                 varchar(14),
  ADD COLUMN IF NOT EXISTS remetente_cpf                  varchar(11),
  ADD COLUMN IF NOT EXISTS remetente_inscricao_estadual   varchar(20),
  ADD COLUMN IF NOT EXISTS remetente_razao_social         varchar(100),
  ADD COLUMN IF NOT EXISTS remetente_nome_fantasia        varchar(100),
  ADD COLUMN IF NOT EXISTS remetente_fone                 varchar(14),
  ADD COLUMN IF NOT EXISTS remetente_logradouro           varchar(100),
  ADD COLUMN IF NOT EXISTS remetente_numero               varchar(10),
  ADD COLUMN IF NOT EXISTS remetente_complemento          varchar(60),
  ADD COLUMN IF NOT EXISTS remetente_bairro               varchar(60),
  ADD COLUMN IF NOT EXISTS remetente_cidade_codigo_ibge   varchar(7),
  ADD COLUMN IF NOT EXISTS remetente_cidade               varchar(60),
  ADD COLUMN IF NOT EXISTS remetente_cep                  varchar(8),
  ADD COLUMN IF NOT EXISTS remetente_uf                   varchar(2),
  ADD COLUMN IF NOT EXISTS remetente_pais_codigo_ibge     varchar(4),
  ADD COLUMN IF NOT EXISTS remetente_pais                 varchar(60),
  ADD COLUMN IF NOT EXISTS remetente_email                varchar(200),
  ADD COLUMN IF NOT EXISTS remetente_razao_social_entidade varchar(100),
  ADD COLUMN IF NOT EXISTS rem_naocontribuinte_icms       numeric(1),
  -- The shipper.
  ADD COLUMN IF NOT EXISTS expedidor_cnpj                 varchar(14),
  ADD COLUMN IF NOT EXISTS expedidor_cpf                  varchar(11),
  ADD COLUMN IF NOT EXISTS expedidor_inscricao_estadual   varchar(20),
  ADD COLUMN IF NOT EXISTS expedidor_razao_social         varchar(100),
  ADD COLUMN IF NOT EXISTS expedidor_fone                 varchar(14),
  ADD COLUMN IF NOT EXISTS expedidor_endereco             varchar(100),
  ADD COLUMN IF NOT EXISTS expedidor_numero               varchar(10),
  ADD COLUMN IF NOT EXISTS expedidor_complemento          varchar(60),
  ADD COLUMN IF NOT EXISTS expedidor_bairro               varchar(60),
  ADD COLUMN IF NOT EXISTS expedidor_cidade_codigo_ibge   varchar(7),
  ADD COLUMN IF NOT EXISTS expedidor_cidade               varchar(60),
  ADD COLUMN IF NOT EXISTS expedidor_cep                  varchar(8),
  ADD COLUMN IF NOT EXISTS expedidor_uf                   varchar(2),
  ADD COLUMN IF NOT EXISTS expedidor_pais_codigo_ibge     varchar(4),
  ADD COLUMN IF NOT EXISTS expedidor_pais                 varchar(60),
  ADD COLUMN IF NOT EXISTS exp_naocontribuinte_icms       numeric(1),
  -- The receiver.
  ADD COLUMN IF NOT EXISTS recebedor_cnpj                 varchar(14),
  ADD COLUMN IF NOT EXISTS recebedor_cpf                  varchar(11),
  ADD COLUMN IF NOT EXISTS recebedor_inscricao_estadual   varchar(20),
  ADD COLUMN IF NOT EXISTS recebedor_razao_social         varchar(100),
  ADD COLUMN IF NOT EXISTS recebedor_fone                 varchar(14),
  ADD COLUMN IF NOT EXISTS recebedor_endereco             varchar(100),
  ADD COLUMN IF NOT EXISTS recebedor_numero               varchar(10),
  ADD COLUMN IF NOT EXISTS recebedor_complemento          varchar(60),
  ADD COLUMN IF NOT EXISTS recebedor_bairro               varchar(60),
  ADD COLUMN IF NOT EXISTS recebedor_cidade_codigo_ibge   varchar(7),
  ADD COLUMN IF NOT EXISTS recebedor_cidade               varchar(60),
  ADD COLUMN IF NOT EXISTS recebedor_cep                  varchar(8),
  ADD COLUMN IF NOT EXISTS recebedor_uf                   varchar(2),
  ADD COLUMN IF NOT EXISTS recebedor_pais_codigo_ibge     varchar(4),
  ADD COLUMN IF NOT EXISTS recebedor_pais                 varchar(60),
  ADD COLUMN IF NOT EXISTS rec_naocontribuinte_icms       numeric(1),
  -- The consignee.
  ADD COLUMN IF NOT EXISTS destinatario_cnpj              varchar(14),
  ADD COLUMN IF NOT EXISTS destinatario_cpf               varchar(11),
  ADD COLUMN IF NOT EXISTS destinatario_inscri_estadual   varchar(20),
  ADD COLUMN IF NOT EXISTS destinatario_razao_social      varchar(100),
  ADD COLUMN IF NOT EXISTS destinatario_fone              varchar(14),
  ADD COLUMN IF NOT EXISTS destinatario_isuf              varchar(9),
  ADD COLUMN IF NOT EXISTS destinatario_logradouro        varchar(100),
  ADD COLUMN IF NOT EXISTS destinatario_numero            varchar(10),
  ADD COLUMN IF NOT EXISTS destinatario_complemento       varchar(60),
  ADD COLUMN IF NOT EXISTS destinatario_bairro            varchar(60),
  ADD COLUMN IF NOT EXISTS destinatario_cidade_cod_ibge   varchar(7),
  ADD COLUMN IF NOT EXISTS destinatario_cidade            varchar(60),
  ADD COLUMN IF NOT EXISTS destinatario_cep               varchar(8),
  ADD COLUMN IF NOT EXISTS destinatario_uf                varchar(2),
  ADD COLUMN IF NOT EXISTS destinatario_pais_codigo_ibge  varchar(4),
  ADD COLUMN IF NOT EXISTS destinatario_pais              varchar(60),
  ADD COLUMN IF NOT EXISTS destinatario_email             varchar(200),
  ADD COLUMN IF NOT EXISTS dest_naocontribuinte_icms      numeric(1),
  -- A taker other than the four parties (tomador_papel 4).
  ADD COLUMN IF NOT EXISTS tomador_cnpj                   varchar(14),
  ADD COLUMN IF NOT EXISTS tomador_cpf                    varchar(11),
  ADD COLUMN IF NOT EXISTS tomador_inscricao_estadual     varchar(20),
  ADD COLUMN IF NOT EXISTS tomador_razao_social           varchar(100),
  ADD COLUMN IF NOT EXISTS tomador_nome_fantasia          varchar(100),
  ADD COLUMN IF NOT EXISTS tomador_telefone               varchar(14),
  ADD COLUMN IF NOT EXISTS tomador_logradouro             varchar(100),
  ADD COLUMN IF NOT EXISTS tomador_numero                 varchar(10),
  ADD COLUMN IF NOT EXISTS tomador_complemento            varchar(60),
  ADD COLUMN IF NOT EXISTS tomador_bairro                 varchar(60),
  ADD COLUMN IF NOT EXISTS tomador_cidade_codigo_ibge     varchar(7),
  ADD COLUMN IF NOT EXISTS tomador_cidade                 varchar(60),
  ADD COLUMN IF NOT EXISTS tomador_cep                    varchar(8),
  ADD COLUMN IF NOT EXISTS tomador_uf                     varchar(2),
  ADD COLUMN IF NOT EXISTS tomador_pais_codigo_ibge       varchar(4),
  ADD COLUMN IF NOT EXISTS tomador_pais                   varchar(60),
  ADD COLUMN IF NOT EXISTS tomador_email                  varchar(200),
  ADD COLUMN IF NOT EXISTS tom_naocontribuinte_icms       numeric(1),
  -- The pick-up place.
  ADD COLUMN IF NOT EXISTS retirada_diferente             numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS retirada_cnpj                  varchar(14),
  ADD COLUMN IF NOT EXISTS retirada_razao_social          varchar(100),
  ADD COLUMN IF NOT EXISTS retirada_endereco              varchar(100),
  ADD COLUMN IF NOT EXISTS retirada_numero                varchar(10),
  ADD COLUMN IF NOT EXISTS retirada_bairro                varchar(60),
  ADD COLUMN IF NOT EXISTS retirada_cidade_cod_ibge       varchar(7),
  ADD COLUMN IF NOT EXISTS retirada_cidade                varchar(60),
  ADD COLUMN IF NOT EXISTS retirada_uf                    varchar(2),
  -- Values and taxes.
  ADD COLUMN IF NOT EXISTS valor_prestacao_servico_total  numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_prest_servico_total      numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_prestacao_serv_receber   numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_total_carga              numeric(15,2),
  ADD COLUMN IF NOT EXISTS produto_predominante           varchar(60),
  ADD COLUMN IF NOT EXISTS icms_cst                       varchar(2),
  ADD COLUMN IF NOT EXISTS icms_base_calculo              numeric(15,2),
  ADD COLUMN IF NOT EXISTS icms_aliquota                  numeric(7,2),
  ADD COLUMN IF NOT EXISTS icms_valor                     numeric(15,2),
  ADD COLUMN IF NOT EXISTS icms_aliquota_reducao          numeric(7,2),
  ADD COLUMN IF NOT EXISTS icms_simples_nacional          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS observacoes_fisco              varchar(2000),
  ADD COLUMN IF NOT EXISTS difa_base_calc_uf_destino      numeric(15,2),
  ADD COLUMN IF NOT EXISTS difa_aliquota_uf_destino       numeric(7,2),
  ADD COLUMN IF NOT EXISTS difa_aliquota_interestadual    numeric(7,2),
  ADD COLUMN IF NOT EXISTS difa_percentual_partilha       numeric(7,2),
  ADD COLUMN IF NOT EXISTS difa_valor_icms_uf_destino     numeric(15,2),
  ADD COLUMN IF NOT EXISTS difa_valor_icms_uf_inicio      numeric(15,2),
  ADD COLUMN IF NOT EXISTS difa_percentual_combate_pobre  numeric(7,2),
  ADD COLUMN IF NOT EXISTS difa_valor_combate_pobreza     numeric(15,2),
  -- A substitute (type 3) or annulment (type 2).
  ADD COLUMN IF NOT EXISTS ctesub_ch_acesso_cte_original  varchar(44),
  ADD COLUMN IF NOT EXISTS ctesub_tomador_icms            numeric(1),
  ADD COLUMN IF NOT EXISTS ctesub_chv_nfe_emitido_tomador numeric(1),
  ADD COLUMN IF NOT EXISTS ctesub_ch_acesso_nfe           varchar(44),
  ADD COLUMN IF NOT EXISTS ctesub_chv_cte_emitido_tomador numeric(1),
  ADD COLUMN IF NOT EXISTS ctesub_ch_acesso_cte           varchar(44),
  ADD COLUMN IF NOT EXISTS ctesub_inf_nfe_cte_tomador     numeric(1),
  ADD COLUMN IF NOT EXISTS ctesub_cnpj                    varchar(14),
  ADD COLUMN IF NOT EXISTS ctesub_modelo_documento        varchar(2),
  ADD COLUMN IF NOT EXISTS ctesub_serie                   varchar(3),
  ADD COLUMN IF NOT EXISTS ctesub_numero_documento        numeric,
  ADD COLUMN IF NOT EXISTS ctesub_valor_documento         numeric(15,2),
  ADD COLUMN IF NOT EXISTS ctesub_data_emissao            timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS ctesub_ch_acesso_anulacao      varchar(44),
  ADD COLUMN IF NOT EXISTS cteanu_ch_acesso_anulada       varchar(44),
  ADD COLUMN IF NOT EXISTS cteanu_data_declara_nao_icms   timestamp(0) without time zone,
  -- Road modal.
  ADD COLUMN IF NOT EXISTS mrodo_rntrc                    varchar(8),
  ADD COLUMN IF NOT EXISTS mrodo_data_previsao_entrega    timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS mrodo_lotacao                  numeric(1),
  ADD COLUMN IF NOT EXISTS mrodo_motorista_nome           varchar(60),
  ADD COLUMN IF NOT EXISTS mrodo_cpf                      varchar(11),
  ADD COLUMN IF NOT EXISTS registro_ciot                  varchar(12),
  ADD COLUMN IF NOT EXISTS emissor_doc_anterior_papel     numeric(1),
  -- Transmission and cancellation.
  ADD COLUMN IF NOT EXISTS usuario_transmissao            varchar(30),
  ADD COLUMN IF NOT EXISTS contingencia_data              timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS contingencia_justificativa     varchar(256),
  ADD COLUMN IF NOT EXISTS arquivo_cte                    text,
  ADD COLUMN IF NOT EXISTS arquivo_tx2                    text,
  ADD COLUMN IF NOT EXISTS data_autorizacao               timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS numero_protocolo               varchar(20),
  ADD COLUMN IF NOT EXISTS xml_cancelamento               text,
  ADD COLUMN IF NOT EXISTS data_cancelamento              timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS numero_protocolo_cancelamento  varchar(20),
  ADD COLUMN IF NOT EXISTS justificativa_cancelamento     varchar(256),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento           varchar(30),
  ADD COLUMN IF NOT EXISTS cte_importado_terceiro         numeric(1);
CREATE INDEX IF NOT EXISTS cte_chave ON korva_fis.cte (chave_acesso);
CREATE INDEX IF NOT EXISTS cte_viagem_pedido_proprio ON korva_fis.cte (id_cte_viagem_pedido);

-- The trip's issuer (its CT-e are those of the same CPF/CNPJ) and what a trip
-- order says about the previous documents' issuer.
ALTER TABLE korva_fis.cte_viagem
  ADD COLUMN IF NOT EXISTS id_emitente    numeric,
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric;
ALTER TABLE korva_fis.cte_viagem_pedido
  ADD COLUMN IF NOT EXISTS emissor_doc_anterior_papel numeric(1);
ALTER TABLE korva_fis.cte_carta_frete
  ADD COLUMN IF NOT EXISTS sequencial_carta_frete numeric;

CREATE TABLE IF NOT EXISTS korva_fis.cte_carta_frete_emissao (
  id_cte_carta_frete_emissao numeric PRIMARY KEY,
  sequencial_carta_frete     numeric NOT NULL
);
CREATE INDEX IF NOT EXISTS cte_carta_frete_emissao_carta ON korva_fis.cte_carta_frete_emissao (sequencial_carta_frete);

-- The groups of a CT-e's text.
CREATE TABLE IF NOT EXISTS korva_fis.cte_documento (
  id_cte_documento      numeric PRIMARY KEY,
  id_cte                numeric NOT NULL REFERENCES korva_fis.cte,
  modelo                numeric(2) NOT NULL,
  nfe_chave_acesso      varchar(44),
  nfe_pin               varchar(9),
  serie                 varchar(3),
  numero_documento      varchar(20),
  data_emissao          timestamp(0) without time zone,
  valor_base_calculo    numeric(15,2),
  valor_icms            numeric(15,2),
  valor_base_calculo_st numeric(15,2),
  valor_st              numeric(15,2),
  valor_produtos        numeric(15,2),
  valor_nota            numeric(15,2),
  cfop                  varchar(4),
  descricao_outros      varchar(100),
  data_previsao_entrega timestamp(0) without time zone
);
CREATE INDEX IF NOT EXISTS cte_documento_cte ON korva_fis.cte_documento (id_cte);

CREATE TABLE IF NOT EXISTS korva_fis.cte_servico_componente (
  id_cte_servico_componente    numeric PRIMARY KEY,
  id_cte                       numeric NOT NULL REFERENCES korva_fis.cte,
  id_cte_componente_transporte numeric NOT NULL REFERENCES korva_fis.cte_componente_transporte,
  valor                        numeric(15,2)
);
CREATE INDEX IF NOT EXISTS cte_servico_componente_cte ON korva_fis.cte_servico_componente (id_cte);

CREATE TABLE IF NOT EXISTS korva_fis.cte_carga (
  id_cte_carga numeric PRIMARY KEY,
  id_cte       numeric NOT NULL REFERENCES korva_fis.cte,
  unidade      varchar(2) NOT NULL,
  tipo_medida  varchar(20),
  quantidade   numeric(15,4)
);
CREATE INDEX IF NOT EXISTS cte_carga_cte ON korva_fis.cte_carga (id_cte);
-- The measure each cargo unit code means.
CREATE OR REPLACE VIEW korva_fis.v_cte_tipo_medida (unidade, tipo_medida) AS
  VALUES ('00', 'METROS CUBICOS'), ('01', 'PESO BRUTO'), ('02', 'TONELADAS'), ('03', 'UNIDADES'),
         ('04', 'LITROS'), ('05', 'MMBTU');

CREATE TABLE IF NOT EXISTS korva_fis.cte_seguro (
  id_cte_seguro      numeric PRIMARY KEY,
  id_cte             numeric NOT NULL REFERENCES korva_fis.cte,
  responsavel_seguro numeric(1),
  nome_seguradora    varchar(30),
  numero_apolice     varchar(20),
  numero_averbacao   varchar(40),
  valor_carga        numeric(15,2),
  situacao_averbacao varchar(1)
);
CREATE INDEX IF NOT EXISTS cte_seguro_cte ON korva_fis.cte_seguro (id_cte);

CREATE TABLE IF NOT EXISTS korva_fis.cte_docanterior (
  id_cte_docanterior numeric PRIMARY KEY,
  id_cte             numeric NOT NULL REFERENCES korva_fis.cte,
  chave_acesso       varchar(44) NOT NULL
);
CREATE INDEX IF NOT EXISTS cte_docanterior_cte ON korva_fis.cte_docanterior (id_cte);
CREATE TABLE IF NOT EXISTS korva_fis.viagem_pedido_docanterior (
  id_viagem_pedido_docanterior numeric PRIMARY KEY,
  id_cte_viagem_pedido         numeric NOT NULL REFERENCES korva_fis.cte_viagem_pedido,
  chave_acesso                 varchar(44) NOT NULL
);
CREATE INDEX IF NOT EXISTS viagem_pedido_docanterior_pedido
  ON korva_fis.viagem_pedido_docanterior (id_cte_viagem_pedido);

CREATE TABLE IF NOT EXISTS korva_fis.cte_complemento (
  id_cte_complemento          numeric PRIMARY KEY,
  id_cte                      numeric NOT NULL REFERENCES korva_fis.cte,
  chave_acesso_complementado  varchar(44) NOT NULL
);
CREATE INDEX IF NOT EXISTS cte_complemento_cte ON korva_fis.cte_complemento (id_cte);
CREATE TABLE IF NOT EXISTS korva_fis.cte_complemento_componente (
  id_cte_complemento_componente numeric PRIMARY KEY,
  id_cte_complemento            numeric NOT NULL REFERENCES korva_fis.cte_complemento,
  codigo_material               numeric REFERENCES korva_mat.material,
  valor                         numeric(15,2)
);
CREATE INDEX IF NOT EXISTS cte_complemento_componente_comp
  ON korva_fis.cte_complemento_componente (id_cte_complemento);

CREATE TABLE IF NOT EXISTS korva_fis.cte_vale_pedagio (
  id_cte_vale_pedagio numeric PRIMARY KEY,
  id_cte              numeric NOT NULL REFERENCES korva_fis.cte,
  cnpj_fornecedor     varchar(20),
  cnpj_pagador        varchar(20),
  numero_compra       varchar(20)
);
CREATE INDEX IF NOT EXISTS cte_vale_pedagio_cte ON korva_fis.cte_vale_pedagio (id_cte);

CREATE TABLE IF NOT EXISTS korva_fis.cte_veiculo (
  id_cte_veiculo            numeric PRIMARY KEY,
  id_cte                    numeric NOT NULL REFERENCES korva_fis.cte,
  codigo_equipamento        varchar(10),
  renavam                   varchar(11),
  placa                     varchar(7),
  tara                      numeric(6),
  capacidade_kg             varchar(10),
  capacidade_m3             numeric(3),
  tipo_propriedade_veiculo  varchar(1),
  tipo_rodado               varchar(2),
  tipo_carroceria           varchar(2),
  uf                        varchar(2),
  proprietario_tipo_pessoa  varchar(1),
  proprietario_cpf_cnpj     varchar(20),
  proprietario_rntrc        varchar(8),
  proprietario_nome         varchar(60),
  proprietario_ie           varchar(20),
  proprietario_uf           varchar(2)
);
CREATE INDEX IF NOT EXISTS cte_veiculo_cte ON korva_fis.cte_veiculo (id_cte);

CREATE TABLE IF NOT EXISTS korva_fis.cte_motorista (
  id_cte_motorista numeric PRIMARY KEY,
  id_cte           numeric NOT NULL REFERENCES korva_fis.cte,
  nome             varchar(60),
  cpf              varchar(14)
);
CREATE INDEX IF NOT EXISTS cte_motorista_cte ON korva_fis.cte_motorista (id_cte);

-- The CT-e as the record query reads it: its own columns and the few it
-- derives.
CREATE OR REPLACE VIEW korva_fis.v_cte AS
  SELECT c.*,
         to_char(c.data_emissao, 'YYYY-MM-DD"T"HH24:MI:SS') data_emissao_formatada,
         substr(c.chave_acesso, 44, 1) chave_acesso_dv
    FROM korva_fis.cte c;

-- The technical responsible the CT-e record names.
ALTER TABLE korva_nfe.parametros
  ADD COLUMN IF NOT EXISTS cnpj_resp_tecnico  varchar(14),
  ADD COLUMN IF NOT EXISTS nome_resp_tecnico  varchar(60),
  ADD COLUMN IF NOT EXISTS email_resp_tecnico varchar(60),
  ADD COLUMN IF NOT EXISTS fone_resp_tecnico  varchar(14);
