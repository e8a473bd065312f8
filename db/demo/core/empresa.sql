-- Demo company 1, a meatpacking plant, with the installation's configuration
-- row and the company's parameter rows.
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, ramo_atividade)
VALUES (1, 'Frigorífico Demonstração Ltda', 'Frigorífico Demo', '11222333000181', 'FRIG');

INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0);

INSERT INTO korva_ven.parametros (codigo_empresa) VALUES (1);
INSERT INTO korva_nfe.parametros (codigo_empresa) VALUES (1);

-- The demo's tax numbers and keys are valid as the authority checks them: a
-- CNPJ from its first 12 digits with its check digits, and the access key of
-- company 3's NF-e number n in emission form tp on a day (MS, model 55,
-- series 1, code 10000000 + n), as the demo's document manager knows it.
CREATE FUNCTION korva.demo_cnpj(p_doze varchar) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  v_cnpj varchar := p_doze;
  v_soma integer;
  v_peso integer;
  v_resto integer;
BEGIN
  FOR d IN 1..2 LOOP
    v_soma := 0;
    v_peso := 2;
    FOR i IN REVERSE length(v_cnpj)..1 LOOP
      v_soma := v_soma + substr(v_cnpj, i, 1)::integer * v_peso;
      v_peso := CASE WHEN v_peso = 9 THEN 2 ELSE v_peso + 1 END;
    END LOOP;
    v_resto := v_soma % 11;
    v_cnpj := v_cnpj || CASE WHEN v_resto < 2 THEN 0 ELSE 11 - v_resto END;
  END LOOP;
  RETURN v_cnpj;
END $$;

CREATE FUNCTION korva.demo_chave(p_numero integer, p_forma integer, p_dia timestamp without time zone) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT korva_nfe.chave_acesso(50, p_dia, '33222111000100', '55', '1', p_numero, p_forma, (10000000 + p_numero)::varchar)
$$;
