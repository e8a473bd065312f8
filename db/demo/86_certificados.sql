-- The sanitary certificate and transit guide of the manual invoices: the
-- layouts company 1 uses, its certificate defaults and inspection number,
-- and the products' certificate descriptions (the cuts are edible).
UPDATE korva.config_korva
   SET imprime_certificado_inspecao = 'ex_impressao_certificado_sanitario_lumovask',
       imprime_guia_transito = 'ex_impressao_guia_transito_lumovask';
UPDATE korva_ven.parametros
   SET serie_certificado = 1, graus_certificado = 0, vias_certificado = 3, imprime_dados_certificado = 0,
       informar_numero_sif = 1
 WHERE codigo_empresa = 1;
UPDATE korva_fis.empresa SET sif = COALESCE(sif, '2468') WHERE codigo_empresa = 1;
UPDATE korva_ven.produto
   SET descricao_certificado = concat(upper(descricao), ' - CARNE BOVINA INSPECIONADA'), comestivel = 1,
       especie_volume = COALESCE(especie_volume, 'CAIXAS')
 WHERE codigo_produto IN ('101', '205', '310');
